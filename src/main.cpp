// Start-up only: the application shell builds everything else.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("Rankvane");
    window.resize(800, 600);
    window.show();
    return app.exec();
}
