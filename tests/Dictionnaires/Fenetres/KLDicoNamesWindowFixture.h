#pragma once

// A surname or first-name dictionary window on the fixture's family file,
// shown, with the search mode of the test's choice, the helpers that select
// an entry through the list and read the last alert, and the application's
// reserved first-name words.

#include "Dictionnaires/Fenetres/KLDictionaryWindow.h"
#include "Dictionnaires/KLDictionaryListModel.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "support/KLNameDictionaries.h"
#include "support/KLNameDictionaryFixture.h"
#include "support/KLWaitFor.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QTableView>

#include <memory>

inline QString klLoc(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

template <class Window> class KLDicoNamesWindowFixture : public KLNameDictionaryFixture
{
protected:
    // The stored search mode of the window's dictionary, before it opens.
    KLDicoNamesWindowFixture(const char *modeSetting, bool beginsWith)
        : m_modeSetting(QLatin1String(modeSetting))
        , m_beginsWith(beginsWith)
    {
    }
    void SetUp() override
    {
        KLNameDictionaryFixture::SetUp();
        support = std::make_unique<KLScopedAppSupport>();
        KLUserDefaults::standardUserDefaults().setBool(m_beginsWith, m_modeSetting);
        window = std::make_unique<Window>(&familyDocument());
        window->show();
    }
    void TearDown() override
    {
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        support.reset();
        KLNameDictionaryFixture::TearDown();
    }
    const KLDictionaryWindow::Frame &f() { return window->frame(); }
    KLDictionaryBrowser &browser() { return *window->browser(); }
    // Every entry listed, then the entry selected through the list.
    // The detail of the entry a search selects comes after the list's paint.
    void waitForDetail()
    {
        ASSERT_TRUE(klWaitFor([this] { return !window->detailPending(); })) << "the detail of the entry";
    }
    void select(qint64 codeID)
    {
        f().searchField->clear();
        waitForDetail();
        const int row = browser().rowOf(codeID);
        ASSERT_GE(row, 0) << codeID;
        f().list->setCurrentIndex(window->model()->index(row, 0));
        ASSERT_EQ(window->currentEntry().codeID, codeID);
    }
    const KLAlertRequest &lastAlert()
    {
        static const KLAlertRequest none;
        return alerts.requests.isEmpty() ? none : alerts.requests.last();
    }

    std::unique_ptr<KLScopedAppSupport> support;
    std::unique_ptr<Window> window;

private:
    QString m_modeSetting;
    bool m_beginsWith;
};
