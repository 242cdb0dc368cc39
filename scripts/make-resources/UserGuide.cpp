/*
 * Renders the application's user guide to a PDF file. The guide text lives in one embedded HTML
 * string. WriteUserGuide loads it into a QTextDocument with a default font and prints it through a
 * QPdfWriter set to Letter pages with 20 mm margins, so Qt lays out and paginates the text.
 */
#include "UserGuide.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

namespace {

// A raw string literal, so the quotes, slashes and line breaks in the HTML need no escaping; only
// the closing HTML delimiter must never appear inside the text. The heading colours match kDeep
// and kBlue of the artwork palette. The markup keeps to what QTextDocument's rich-text subset
// renders: headings, paragraphs, lists, inline colour styles and entities.
const char* kGuide = R"HTML(
<h1 style="color:#012B67">Brannic Rankvane User Guide</h1>
<p><i>Version 2.0.1</i></p>
<p>Brannic Rankvane tracks where your web sites rank on web search engines for the keywords you choose.
It fetches the engines' result pages, finds the positions at which your pages appear among the first
results, and keeps every check in a local database so that you can follow your rankings over time,
compare them with your competitors' and report them to your clients.</p>

<h2 style="color:#4071AC">1. Getting started</h2>
<p>On its first start Rankvane creates its database in your data folder and adds a sample web site
with four keywords. The main window shows three panes: your web sites on the left, the keywords of
the selected site below them, and the results of the newest check on the right.</p>
<ol>
<li>Add your web site with <b>New Web Site</b> in the toolbar and type its address.</li>
<li>Select the site and add keywords with the <b>+</b> button under the keyword list, or import a
list with <b>Import Keywords...</b> (words separated by commas, tabs or line ends).</li>
<li>Choose <b>Check Rankings...</b>, tick the search engines you care about and press
<b>Check Now</b>.</li>
</ol>

<h2 style="color:#4071AC">2. Checking rankings</h2>
<p>The check window queues one request per keyword and search engine and sends them at a gentle pace,
so that the engines are not flooded. The progress bar and the log below it show what is happening.
When the check ends the window closes and the results table shows the new positions.</p>
<p>In <b>Preferences</b> you decide how many results are read per keyword (50 by default, at most
1,000), how many of the top results are stored, how many connections run at once, the delay between
requests and the time-out of each request. <i>Exact matches</i> counts only the address you entered;
otherwise every page of your domain counts.</p>

<h2 style="color:#4071AC">3. Results, history and filters</h2>
<p>The results table lists keyword, found address, title, rank, the previous rank and the change
since the previous check. Click a heading to sort by it. The <b>History</b> drawer lists every check
date of the selected site; choose a date to see that check, or delete checks you no longer need.</p>
<p>Filters narrow the table: choose one from the filter pop-up, or create your own with
<b>New Filter</b>, combining conditions such as <i>rank is less than 11</i> or
<i>keyword contains shoes</i>. Filters are saved with your preferences and can be used in reports.</p>

<h2 style="color:#4071AC">4. Graphs and competitors</h2>
<p>Select keywords to see the history of their ranks as a graph under the results. Drag across the
graph to zoom in; undo the zoom from its pop-up menu. <b>Compare</b> shows several web sites for the
same keywords in one graph, so that you can see how you fare against your competitors. Saved
analyses keep the sites and keywords of a comparison.</p>

<h2 style="color:#4071AC">5. Reports</h2>
<p>The reports window composes a PDF report from sections: result tables (each with its own filter),
rank graphs and texts, with a cover page carrying your company line and the recipient, a header and a
footer. The preview updates as you work. Variables such as the date are filled in when the report is
rendered. Save the layout as a template to use it again, then <b>Export</b> the report to a file,
<b>Print</b> it, or <b>Publish</b> it to a web server.</p>

<h2 style="color:#4071AC">6. Publishing by FTP</h2>
<p>Publish uploads the report to an FTP or FTPS server. Store the server, user name and folder as an
account; browse the remote folders to choose where the report goes. Use FTPS whenever your server
offers it: the connection and the report are then encrypted. Passwords are kept in your desktop's
keyring, not in the preferences file.</p>

<h2 style="color:#4071AC">7. Exports and imports</h2>
<p>The results table can be exported as comma-separated text, tab-delimited text or XML, named after
the site's domain. Keywords can be imported from text files and from Brannic Lexmint; Brannic Sitelore
users can show the details of a domain under the results and add its domains as web sites.</p>

<h2 style="color:#4071AC">8. Updates</h2>
<p>Search engines change their pages from time to time. Rankvane keeps its search-engine definitions
current from the Brannic web service, and checks once a week whether a new version of the
application is available; you can switch that check off in Preferences or run it from the
application menu with <b>Check For Update...</b>.</p>

<h2 style="color:#4071AC">9. Troubleshooting</h2>
<ul>
<li><b>A check finds no ranks.</b> Make sure the address of the web site is the one the engines show,
and try without <i>Exact matches</i>. Update the search-engine definitions if an engine changed.</li>
<li><b>Requests time out.</b> Raise the time-out or lower the number of connections in
Preferences.</li>
<li><b>An error report appears.</b> Something unexpected happened; no data has been lost. You may
describe what you were doing and send the report by e-mail so that we can fix the problem.</li>
</ul>
<p>Your data lives in the folder "Dari Vedudoz" of your data folder; your settings in the file
"com.brannicware.rankvane.xml" of your settings folder. Back up both to keep your history.</p>
<p style="color:#808080"><small>Copyright &copy; 2007-2009 Brannic Software. All rights reserved.</small></p>
)HTML";

} // namespace

bool WriteUserGuide(const QString& path) {
    QPdfWriter writer(path);
    // These set the title and creator fields of the PDF's document information.
    writer.setTitle("Brannic Rankvane User Guide");
    writer.setCreator("Brannic Rankvane");
    // Letter size with 20 mm on every side; QTextDocument::print lays the text out within the page
    // area that remains.
    writer.setPageSize(QPageSize(QPageSize::Letter));
    writer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
    QTextDocument doc;
    // The default font applies wherever the HTML sets none of its own. 10.5 is a point size, so
    // the text size does not depend on the writer's resolution.
    QFont font("DejaVu Sans");
    font.setPointSizeF(10.5);
    doc.setDefaultFont(font);
    // The literal is decoded as UTF-8 before parsing, and entities such as &copy; are resolved by
    // the HTML parser.
    doc.setHtml(QString::fromUtf8(kGuide));
    // print spreads the document across as many pages as its text needs.
    doc.print(&writer);
    return true;
}
