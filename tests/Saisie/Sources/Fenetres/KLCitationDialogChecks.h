#pragma once

// The source dialog of a citation opened from a quick-entry panel, whose
// window is the first fake-modal level: the real dialog's maker installed,
// the citation typed in the list and its source edited, validated and then
// cancelled.

#include "Application/Fenetres/KLWindowController.h"
#include "Application/KLFauxModal.h"
#include "Dictionnaires/Fenetres/KLSaisieSourceWinController.h"
#include "Outils/Controls/Fenetres/KLTextField.h"
#include "Saisie/Sources/Fenetres/KLSourceEventController.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>

#include <functional>

// Types the citation of the list's only row, then, validated and cancelled
// in turn, edits its source: the dialog opens over the first level on the
// source with the citation's text and its answer closes it. dialogHeld says
// whether the panel holds an open dialog; refreshes counts the refreshes of
// the source the panel asked its window for, one after the validation and
// none after the cancel.
inline void klEditCitationOverQuickEntry(KLSourceEventController &sources, QObject *firstLevel, qint64 source,
    const std::function<bool()> &dialogHeld, const std::function<qsizetype()> &refreshes)
{
    KLSaisieSourceWinController::Maker maker;
    KLInstalledWindowMaker<KLSaisieSourceWindowMaker> installed(&maker);
    ASSERT_EQ(sources.arrSources().size(), 1);
    sources.list()->selectRow(0);
    sources.tfCommentaire()->setFocus();
    QTest::keyClicks(sources.tfCommentaire(), QStringLiteral("f° 3"));
    QTest::keyClick(sources.tfCommentaire(), Qt::Key_Return);

    for (const bool validate : { true, false }) {
        SCOPED_TRACE(validate ? "validated" : "cancelled");
        sources.editSource();
        KLSaisieSourceWinController *dialog = nullptr;
        for (KLWindowController *controller : KLWindowController::openControllers())
            if (auto *shown = qobject_cast<KLSaisieSourceWinController *>(controller);
                shown && shown->window())
                dialog = shown;
        ASSERT_TRUE(dialog && dialogHeld()) << "the source dialog opens";
        EXPECT_EQ(dialog->laSource().codeID(), source);
        EXPECT_EQ(dialog->textFieldCitation()->text(), QStringLiteral("f° 3"));
        EXPECT_EQ(KLFauxModal::topWindow(), dialog->window()) << "the second level";
        EXPECT_EQ(KLFauxModal::modalWindow(), firstLevel) << "over the quick entry";
        QTest::mouseClick(dialog->window()->findChild<QAbstractButton *>(
                              validate ? QStringLiteral("btnOK") : QStringLiteral("btnCancel")),
            Qt::LeftButton);
        ASSERT_TRUE(klWaitFor([&] { return !dialogHeld(); })) << "the answer closes the dialog";
        EXPECT_EQ(KLFauxModal::topWindow(), nullptr);
        EXPECT_EQ(KLFauxModal::modalWindow(), firstLevel);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(refreshes(), 1);
    }
}
