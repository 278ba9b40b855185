// The centre-person navigation's side of the user-defined fields: the sheet
// of the file's field definitions.
#include "Application/KLAppControllerServices.h"
#include "MainDocument/KLIndiNavigation.h"

void KLIndiNavigation::openPrefsChampsUtil()
{
    if (m_optionsChampsUtilController || !m_document)
        return;
    KLOptionsChampsUtilWindowMaker *maker = KLOptionsChampsUtilWindowMaker::current();
    if (!maker) {
        KLAppControllerServices::showUnderDevelopment();
        return;
    }
    m_optionsChampsUtilController = maker->make(*m_document, [this] { sheetOptionsChampsUtilDidEnd(); });
}

void KLIndiNavigation::sheetOptionsChampsUtilDidEnd()
{
    // What the sheet changed reaches the fields view through the notice of
    // changed definitions.
    if (std::unique_ptr<KLOptionsChampsUtilWindow> sheet = std::move(m_optionsChampsUtilController))
        sheet->close();
}
