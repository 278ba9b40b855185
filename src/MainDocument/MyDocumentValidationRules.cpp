#include "MainDocument/MyDocumentValidationRules.h"

#include <QHash>

#include <functional>

namespace MyDocumentValidationRules
{

namespace
{

using State = MyDocumentValidationState;
using Rule = std::function<bool(const State &)>;

bool hasCentre(const State &s)
{
    return s.centreID > 0;
}

// A parent command (add or remove the father or the mother): from a menu
// item, its tag says which of the two it is (1 add, -1 remove) and the
// centre person's parent decides; any other tag is never enabled.
bool parentRule(const State &s, qint64 parent)
{
    if (!hasCentre(s))
        return false;
    if (!s.fromMenuItem)
        return true;
    if (s.tag == 1)
        return parent == 0;
    if (s.tag == -1)
        return parent > 0;
    return false;
}

const QHash<QString, Rule> &rules()
{
    static const QHash<QString, Rule> table = [] {
        QHash<QString, Rule> t;
        t.insert(QStringLiteral("saveDocument"), [](const State &s) { return s.documentEdited; });
        // Back to the saved version only when there is something to undo.
        t.insert(QStringLiteral("revertDocumentToSaved"), [](const State &s) { return s.documentEdited; });
        t.insert(QStringLiteral("changeDeCujus"),
            [](const State &s) { return hasCentre(s) && !s.centreIsRootPerson; });
        t.insert(QStringLiteral("afficheDeCujus"),
            [](const State &s) { return s.rootID > 0 && s.centreID != s.rootID; });
        for (const char *action : { "supprimerPC", "creerUnion", "creerEnfant", "afficheNotes",
                 "fusionAvecPC", "creerArbre", "creerFiche", "creerLivre", "showListeIndividus",
                 "showListeAscendance", "showListeDescendance", "showListeEvenements",
                 "showListeAnniversaire", "showListeUnion", "showListeEclair", "controlerLaCoherence",
                 "rechercherIndividu", "rechercheParNumero", "rechercheQZ", "gestionDoublons" })
            t.insert(QLatin1String(action), hasCentre);
        const Rule withUnion = [](const State &s) { return hasCentre(s) && s.selectedUnion >= 0; };
        const Rule withChild = [](const State &s) { return hasCentre(s) && s.selectedChild >= 0; };
        // The centre person's address: edited when there is one, else the
        // command says that making one is not there yet.
        t.insert(QStringLiteral("editAdresse"), hasCentre);
        t.insert(QStringLiteral("removeUnion"), withUnion);
        t.insert(QStringLiteral("afficheNotesAndShowSelectedUnion"), withUnion);
        t.insert(QStringLiteral("navigateToSelectedConjoint"), withUnion);
        t.insert(QStringLiteral("supprLienSelectedEnfant"), withChild);
        t.insert(QStringLiteral("navigateToSelectedChild"), withChild);
        t.insert(QStringLiteral("creerPere"), [](const State &s) { return parentRule(s, s.codePere); });
        t.insert(QStringLiteral("creerMere"), [](const State &s) { return parentRule(s, s.codeMere); });
        t.insert(
            QStringLiteral("navigateToPere"), [](const State &s) { return hasCentre(s) && s.codePere > 0; });
        t.insert(
            QStringLiteral("navigateToMere"), [](const State &s) { return hasCentre(s) && s.codeMere > 0; });
        t.insert(QStringLiteral("revertDocumentToSaved"),
            [](const State &s) { return !s.fromMenuItem || s.documentEdited; });
        t.insert(
            QStringLiteral("previousIndiHistorique"), [](const State &s) { return s.hasPreviousInHistory; });
        t.insert(QStringLiteral("nextIndiHistorique"), [](const State &s) { return s.hasNextInHistory; });
        t.insert(QStringLiteral("afficheOngletPrecedent"),
            [](const State &s) { return s.selectedTab != firstMainTab; });
        t.insert(QStringLiteral("afficheOngletSuivant"),
            [](const State &s) { return s.selectedTab != lastMainTab; });
        // The dictionaries follow the general rule.
        for (const char *action :
            { "dicoNoms", "dicoPrenoms", "dicoProfessions", "dicoLieux", "dicoSources", "dicoMedias" })
            t.insert(QLatin1String(action), [](const State &) { return true; });
        return t;
    }();
    return table;
}

} // namespace

bool isEnabled(const QString &action, const MyDocumentValidationState &state)
{
    // Nothing runs behind a fake-modal window, Save included.
    if (state.fauxModal)
        return false;
    const Rule rule = rules().value(action);
    return !rule || rule(state);
}

const QStringList &documentActions()
{
    static const QStringList actions = [] {
        QStringList list = rules().keys();
        list.sort();
        return list;
    }();
    return actions;
}

bool isDocumentAction(const QString &action)
{
    return rules().contains(action);
}

QString undoKeyForRole(int role)
{
    switch (role) {
    case 0:
        return QStringLiteral("KLLOC_UNDO_NEW_INDI");
    case 1:
        return QStringLiteral("KLLOC_UNDO_SUPPR_PC");
    case 2:
        return QStringLiteral("KLLOC_UNDO_NEW_PERE");
    case 3:
        return QStringLiteral("KLLOC_UNDO_SUPPR_PERE");
    case 4:
        return QStringLiteral("KLLOC_UNDO_SUPPR_MERE");
    case 5:
        return QStringLiteral("KLLOC_UNDO_NEW_MERE");
    case 10:
    case 12:
        return QStringLiteral("KLLOC_UNDO_NEW_CONJOINT");
    case 11:
        return QStringLiteral("KLLOC_UNDO_NEW_ENFANT");
    default:
        // New grandparents (6 to 9), the dynamic tree's parents and no role.
        return {};
    }
}

} // namespace MyDocumentValidationRules
