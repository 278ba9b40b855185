/*
 * Builds a KLSaisieParenteDrop on the document, state and writer of the editing fixture, with a
 * fake window as its host. A test sets the fake's answers, such as the row under the mouse, makes
 * a drag with one of the helpers and hands it to drop(). It then reads the recorded calls, the
 * lists shown by the navigation or the database.
 */
#pragma once

// The family of the editing tests, with a window stand-in that records
// what the drags and drops of the family entry panel ask of it.

#include "Database/Objets DB/KLCoupleUnionConjoint.h"
#include "MainDocument/SaisieParente/Edition/KLSaisieParenteEditionFixture.h"
#include "MainDocument/SaisieParente/KLSaisieParenteDrop.h"
#include "MainDocument/SaisieParente/KLSaisieParenteDropHost.h"
#include "Outils/Controls/KLIndividuDrag.h"

#include <QMimeData>

#include <functional>

// Questions are answered from public fields, and orders are appended to calls as short texts in
// the order they came. The table is written as its number: 0 parents, 1 conjoints, 2 enfants.
class KLFakeDropHost : public KLSaisieParenteDropHost
{
public:
    bool endEditionAndCreationIfNeeded() override
    {
        calls << QStringLiteral("endEdition");
        // A refusal is recorded too, but leaves onEndEdition in place for a later call that
        // succeeds.
        if (!editionEnds)
            return false;
        if (onEndEdition) {
            // The callback is moved out and the member cleared before it runs, so a nested call
            // cannot run it again. Clearing is needed because a moved-from std::function has no
            // defined content.
            auto run = std::move(onEndEdition);
            onEndEdition = nullptr;
            run();
        }
        return true;
    }
    bool fauxModalEnCours() const override { return fauxModal; }
    int rowUnderMouse(KLSaisieParenteTable) const override { return rowUnder; }
    int lieuFieldUnderDrag() const override { return lieuField; }
    int indexPopTypeNaissance() const override { return popNaissance; }
    int indexPopTypeDeces() const override { return popDeces; }
    // The highlight keeps its last value instead of joining calls, so a test can ask whether it is
    // on now.
    void setDrawGradientDragOver(bool on) override { gradient = on; }
    void redrawTable(KLSaisieParenteTable table) override
    {
        calls << QStringLiteral("redraw %1").arg(int(table));
    }
    void focusTable(KLSaisieParenteTable table) override
    {
        calls << QStringLiteral("focus %1").arg(int(table));
    }
    void selectRowAlone(KLSaisieParenteTable table, int row) override
    {
        calls << QStringLiteral("select %1 %2").arg(int(table)).arg(row);
    }
    void reloadCell(KLSaisieParenteTable table, int row, const QString &identifier) override
    {
        calls << QStringLiteral("reload %1 %2 %3").arg(int(table)).arg(row).arg(identifier);
    }
    void editCellSelectingText(KLSaisieParenteTable table, int row, const QString &identifier) override
    {
        calls << QStringLiteral("edit %1 %2 %3").arg(int(table)).arg(row).arg(identifier);
    }
    void focusField(const QString &field) override { calls << QStringLiteral("focusField %1").arg(field); }

    bool editionEnds = true;
    // Runs once at the next end of the edit (the row being created is made).
    std::function<void()> onEndEdition;
    bool fauxModal = false;
    // -1 means that the mouse is over no row.
    int rowUnder = -1;
    // 0 is no place field, 1 the birth place and 2 the death place.
    int lieuField = 0;
    int popNaissance = 0;
    int popDeces = 0;
    bool gradient = false;
    QStringList calls;
};

class KLSaisieParenteDropFixture : public KLSaisieParenteEditionFixture
{
protected:
    void SetUp() override
    {
        KLSaisieParenteEditionFixture::SetUp();
        // The base must be set up first, because the drop object is built on its document and
        // writer.
        m_drop = std::make_unique<KLSaisieParenteDrop>(doc(), etat, dropHost, ecriture());
        // With no delay a test need not wait for the selection of a new union.
        m_drop->setSelectUnionDelayMs(0);
    }
    void TearDown() override
    {
        // The drop object goes before the base takes down what it was built on.
        m_drop.reset();
        KLSaisieParenteEditionFixture::TearDown();
    }
    KLSaisieParenteDrop &drop() { return *m_drop; }
    QString path() { return doc().fileURL().toLocalFile(); }

    // A drag of that type holding [codeID, path] (this file's path by default).
    static std::unique_ptr<QMimeData> dragOf(const char *type, const QString &codeID, const QString &path)
    {
        // The caller owns the data. A temporary passed with get() lives until the end of the full
        // expression, hence through the whole call being tested.
        auto data = std::make_unique<QMimeData>();
        data->setData(QLatin1String(type), KLIndividuDrag::encode(codeID, path));
        return data;
    }
    std::unique_ptr<QMimeData> personne(qint64 codeID)
    {
        return dragOf("KLDragPaletteIndis", QString::number(codeID), path());
    }
    std::unique_ptr<QMimeData> lieu(qint64 codeID)
    {
        return dragOf("KLDragPaletteLieux", QString::number(codeID), path());
    }
    // The panel's own type, as a row of its tables carries it. An identifier of 0 means a row
    // whose person is not saved yet.
    std::unique_ptr<QMimeData> ligne(qint64 codeID)
    {
        return dragOf(KLSaisieParenteDrag::kType, QString::number(codeID), path());
    }

    // Read from the navigation, so this is the order on show and not the one stored.
    QList<qint64> enfantsShown()
    {
        QList<qint64> ids;
        for (const KLIndividu &child : nav().enfants())
            ids << child.codeID();
        return ids;
    }
    QList<qint64> unionsShown()
    {
        QList<qint64> ids;
        for (const KLCoupleUnionConjoint &pair : nav().unions())
            ids << pair.couple().codeID();
        return ids;
    }

    KLFakeDropHost dropHost;

private:
    std::unique_ptr<KLSaisieParenteDrop> m_drop;
};
