#include "Dictionnaires/Fenetres/KLDictionaryWindow.h"

#include "Dictionnaires/Fenetres/KLDictionaryPickSheet.h"
#include "Dictionnaires/KLDictionaryListModel.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"

KLDictionaryWindow::KLDictionaryWindow(
    MyDocument *document, std::unique_ptr<KLDictionaryBrowser> browser, Texts texts)
    : m_document(document)
    , m_browser(std::move(browser))
    , m_texts(std::move(texts))
{
}

KLDictionaryWindow::~KLDictionaryWindow() = default;

KLDictionaryPickSheet *KLDictionaryWindow::sheet() const
{
    return m_sheet;
}

MyDocument *KLDictionaryWindow::mainDocument() const
{
    return m_document;
}

void KLDictionaryWindow::show() { }
void KLDictionaryWindow::close() { }
bool KLDictionaryWindow::cancelLeave()
{
    return false;
}
void KLDictionaryWindow::recherche() { }
void KLDictionaryWindow::searchFieldMenu(int tag)
{
    (void)tag;
}
void KLDictionaryWindow::newEntry() { }
void KLDictionaryWindow::editEntry(int row)
{
    (void)row;
}
void KLDictionaryWindow::removeEntry() { }
void KLDictionaryWindow::printListe() { }
void KLDictionaryWindow::doubleClicListeUtilisations(int row)
{
    (void)row;
}
void KLDictionaryWindow::showSheetPickReplace() { }
void KLDictionaryWindow::showSheetPickVariantes() { }
void KLDictionaryWindow::removeVariante() { }
void KLDictionaryWindow::removeGroupVariantes() { }
void KLDictionaryWindow::removeAllVariantes() { }
void KLDictionaryWindow::removeUnused() { }
bool KLDictionaryWindow::isSaisieValide(const QString &text, QString *title, QString *message) const
{
    (void)text;
    (void)title;
    (void)message;
    return true;
}
bool KLDictionaryWindow::nameEditingFinished()
{
    return true;
}
void KLDictionaryWindow::popUpNotification() { }
void KLDictionaryWindow::changeFocus() { }
void KLDictionaryWindow::retourSaisie(qint64 codeID, bool changed)
{
    (void)codeID;
    (void)changed;
}
void KLDictionaryWindow::setupFrame(const Frame &frame)
{
    m_frame = frame;
}
qint64 KLDictionaryWindow::bearersCount(qint64 codeID) const
{
    return m_browser->utilisations(codeID).size();
}
void KLDictionaryWindow::showEditDialog(std::unique_ptr<KLDocumentWindowHandle> dialog)
{
    m_editDialog = std::move(dialog);
}
void KLDictionaryWindow::markChanged() { }
void KLDictionaryWindow::postDatabaseChanged() { }
bool KLDictionaryWindow::refuseDuringQuickEntry()
{
    return false;
}
QString KLDictionaryWindow::loc(const QString &key) const
{
    return KLStringCat::localizedStringForKey(key);
}
void KLDictionaryWindow::invalidate() { }
