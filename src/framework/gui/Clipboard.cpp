/*
 * Reads prefer the values given to this object and fall back to the system clipboard's data.
 * Writes are held until Close, which the destructor also calls, so an object going out of scope
 * publishes what it was given.
 */
#include "framework/gui/Clipboard.h"

#include "framework/gui/Picture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

namespace fw {

namespace {

const QMimeData* SystemData() {
    QClipboard* cb = QGuiApplication::clipboard();
    return cb ? cb->mimeData(QClipboard::Clipboard) : nullptr;
}

} // namespace

Clipboard::~Clipboard() {
    Close();
}

String Clipboard::Text() const {
    if (m_text) return *m_text;
    const QMimeData* data = SystemData();
    if (!data || !data->hasText()) return String();
    return String(data->text().toStdString());
}

Boolean Clipboard::TextAvailable() const {
    if (m_text) return true;
    const QMimeData* data = SystemData();
    return data && data->hasText();
}

Ref<fw::Picture> Clipboard::Picture() const {
    if (m_picture) return m_picture;
    const QMimeData* data = SystemData();
    if (!data || !data->hasImage()) return nullptr;
    return fw::Picture::FromImage(qvariant_cast<QImage>(data->imageData()));
}

Boolean Clipboard::PictureAvailable() const {
    if (m_picture) return true;
    const QMimeData* data = SystemData();
    return data && data->hasImage();
}

void Clipboard::Close() {
    if (m_closed) return;
    // Only the first Close publishes; later calls, including the destructor's, do nothing.
    m_closed = true;
    if (!m_text && !m_picture) return;
    QClipboard* cb = QGuiApplication::clipboard();
    if (!cb) return;
    // Text and picture go into one data object so both are offered together; the clipboard takes
    // ownership of it.
    auto* data = new QMimeData;
    // The explicit size keeps any embedded zero bytes.
    if (m_text) data->setText(QString::fromUtf8(m_text->data(), static_cast<qsizetype>(m_text->size())));
    if (m_picture) data->setImageData(m_picture->ToImage());
    cb->setMimeData(data, QClipboard::Clipboard);
}

} // namespace fw
