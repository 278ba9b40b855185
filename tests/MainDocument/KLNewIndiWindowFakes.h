#pragma once

// A scripted new-person window with its maker, and a stand-in for the
// grouped entry panel, for the commands that open the window or ask the
// panel for rows.

#include "Database/Objets DB/KLIndividu.h"
#include "MainDocument/KLDocumentSubsystems.h"
#include "MainDocument/KLNewIndiWindowContract.h"

#include <QList>
#include <QStringList>
#include <QVariantMap>

#include <memory>

// The new-person window: records how it was opened, in order.
class KLScriptedNewIndiWindow : public KLNewIndiWindow
{
public:
    explicit KLScriptedNewIndiWindow(QStringList &log)
        : m_log(log)
    {
    }
    void initialState(const QVariantMap &fields) override
    {
        m_log << QStringLiteral("initialState %1").arg(QStringList(fields.keys()).join(QLatin1Char(',')));
    }
    void show() override { m_log << QStringLiteral("show"); }
    void openModalFirstLevel() override { m_log << QStringLiteral("modal"); }
    void closeModalFirstLevel() override { m_log << QStringLiteral("end modal"); }
    void close() override { m_log << QStringLiteral("close"); }

private:
    QStringList &m_log;
};

class KLScriptedNewIndiMaker : public KLNewIndiWindowMaker
{
public:
    struct Made {
        int type = 0;
        qint64 reference = 0;
    };
    std::unique_ptr<KLNewIndiWindow> make(MyDocument &, int type, const KLIndividu *reference) override
    {
        made.append({ type, reference ? reference->codeID() : 0 });
        return std::make_unique<KLScriptedNewIndiWindow>(log);
    }
    QList<Made> made;
    QStringList log;
};

// The grouped entry panel: records what it is asked and answers as told.
class KLFakeSaisieParente : public KLSaisieParenteInterface
{
public:
    bool endEditionAndCreationIfNeeded(bool *editing) override
    {
        calls << QStringLiteral("endEdition");
        if (editing)
            *editing = cellWasEdited;
        return refusesLeave;
    }
    void ajoutLigneUnion() override { calls << QStringLiteral("ajoutLigneUnion"); }
    void ajoutLigneEnfant() override { calls << QStringLiteral("ajoutLigneEnfant"); }
    void ajoutPere() override { calls << QStringLiteral("ajoutPere"); }
    void ajoutMere() override { calls << QStringLiteral("ajoutMere"); }
    bool creationParentEnCours() const override { return creatingParent; }
    bool creationPereEnCours() const override { return creatingFather; }
    void removePere() override { calls << QStringLiteral("removePere"); }
    void removeMere() override { calls << QStringLiteral("removeMere"); }
    QVariantMap tempParams() const override { return params; }

    QStringList calls;
    bool cellWasEdited = false;
    bool refusesLeave = false;
    bool creatingParent = false;
    bool creatingFather = false;
    QVariantMap params { { QStringLiteral("Prenoms"), QStringLiteral("Typed") } };
};
