#pragma once

#include "Application/KLUndoManager.h"
#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Arbre/KLArbreCentrageZoom.h"
#include "Arbres/Arbre/KLArbreProtocol.h"
#include "Arbres/Arbre/KLArbreSelection.h"
#include "Arbres/Cases/KLArbreCaseApparence.h"
#include "Arbres/Cases/KLArbreCaseContenu.h"
#include "Database/Objets DB/KLIndividuArbre.h"
#include "KLArbreLayoutFixture.h"

#include <gtest/gtest.h>

#include <memory>

// A controller that records the selection reports and the undo notices.
class KLRecordingArbreController : public KLArbreProtocol
{
public:
    void selectionInArbreChangedWithLastSelectedCase(KLArbreCaseView *caseView) override
    {
        reports << caseView;
    }
    void undoerArbreDidUndoOrRedo() override { ++undoNotices; }
    QList<KLArbreCaseView *> reports;
    int undoNotices = 0;
};

// An unlimited ascendancy tree at zoom 1 and print factor 1, without frame
// margin, whose boxes the test places; the keyboard's modifiers are the
// fixture's own.
class KLArbreSelectionFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        KLArbreInfo infos;
        infos.setTypeArbre(KLArbre::kTypeAscendanceComplet);
        infos.setFacteurImpression(1);
        tree = std::make_unique<KLArbre>(&controller, &host, infos);
        tree->undoer()->setGroupsByEvent(false);
        tree->selection()->setModifiersReader([this] { return modifiers; });
        rows = std::make_unique<KLLayoutTreeBuilder>(*tree);
    }

    // A person box of a row with its frame, sex and person code (0: no person).
    KLFixedBox *box(qint64 row, qint64 id, const QRectF &frame, qint64 sexe = 'm', qint64 person = 0)
    {
        KLFixedBox *made = rows->box(row, id, frame.width(), frame.height());
        made->setFrame(frame);
        made->setSexe(sexe);
        made->setApparence(std::make_shared<KLArbreCaseApparence>());
        made->setContenu(std::make_shared<KLArbreCaseContenu>());
        if (person > 0) {
            auto indi = std::make_shared<KLIndividuArbre>();
            indi->setCodeID(person);
            made->setMainIndi(indi);
        }
        return made;
    }
    void finish() { rows->finish(host); }

    KLArbreSelection &selection() { return *tree->selection(); }
    KLUndoManager &undoer() { return *tree->undoer(); }

    KLRecordingArbreHost host;
    KLRecordingArbreController controller;
    std::unique_ptr<KLArbre> tree;
    std::unique_ptr<KLLayoutTreeBuilder> rows;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};
