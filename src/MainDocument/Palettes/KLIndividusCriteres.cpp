#include "MainDocument/Palettes/KLIndividusCriteres.h"

#include "Database/Objets DB/KLLienIndividuMenu.h"

const KLIndividusSearchValue &KLIndividusCriteresValues::searchValue(KLIndividusSearchField field) const
{
    switch (field) {
    case KLIndividusSearchField::Qualite:
        return searchQualite;
    case KLIndividusSearchField::RubriquesPerso:
        return searchRubriquesPerso;
    case KLIndividusSearchField::NoteIndi:
        return searchNoteIndi;
    case KLIndividusSearchField::NoteEvenement:
        return searchEvenementNote;
    case KLIndividusSearchField::NoteUnion:
        return searchIndiLiesNoteUnion;
    case KLIndividusSearchField::CauseDecesEvenement:
        break;
    }
    return searchEvenementCauseDeces;
}

KLIndividusSearchValue &KLIndividusCriteresValues::searchValue(KLIndividusSearchField field)
{
    return const_cast<KLIndividusSearchValue &>(std::as_const(*this).searchValue(field));
}

KLIndividusCriteres::KLIndividusCriteres(QObject *parent)
    : QObject(parent)
{
}

void KLIndividusCriteres::initialise(MyDocument *) { }
void KLIndividusCriteres::setValues(const KLIndividusCriteresValues &values)
{
    m_values = values;
    notify();
}
void KLIndividusCriteres::setNom(const QString &) { }
void KLIndividusCriteres::setPrenoms(const QString &) { }
void KLIndividusCriteres::setSexeIndex(int) { }
void KLIndividusCriteres::setChoixIndiDansFichier(int) { }
void KLIndividusCriteres::setTri(int) { }
void KLIndividusCriteres::setQualite(int) { }
void KLIndividusCriteres::setRubriquePerso(int) { }
void KLIndividusCriteres::setFiliationOuiNon(int) { }
void KLIndividusCriteres::setIndiLiesNom(const QString &) { }
void KLIndividusCriteres::setIndiLiesPrenom(const QString &) { }
void KLIndividusCriteres::setIndiLiesStatutUnionIndex(int) { }
void KLIndividusCriteres::setEvenementLieu(const QString &) { }
void KLIndividusCriteres::setEvenementSubdivision(const QString &) { }
void KLIndividusCriteres::setEvenementAnneeDebut(const QString &) { }
void KLIndividusCriteres::setEvenementAnneeFin(const QString &) { }
void KLIndividusCriteres::setEvenementFormatDate(int) { }
void KLIndividusCriteres::setEventDiversOuiNonIndex(int) { }
void KLIndividusCriteres::setCritGen(int) { }
void KLIndividusCriteres::setChampCalculeValue(const QString &) { }
void KLIndividusCriteres::setSearchText(KLIndividusSearchField, const QString &) { }
void KLIndividusCriteres::setNoteIndiPrivee(bool) { }
void KLIndividusCriteres::setIndiLiesNoteUnionPrivee(bool) { }
void KLIndividusCriteres::setEvenementNotePrivee(bool) { }
void KLIndividusCriteres::setCbIdentiteDivers(bool) { }
void KLIndividusCriteres::setCbIndiLiesStatutUnion(bool) { }
void KLIndividusCriteres::setCbEventDivers(bool) { }
bool KLIndividusCriteres::isEventDiversEnabled() const { return false; }
KLIndividusCriteres::NoteFrame KLIndividusCriteres::noteUnionFrame(int) const { return {}; }
KLMenuDescription KLIndividusCriteres::menuSexe() { return {}; }
KLMenuDescription KLIndividusCriteres::menuChoixCritere() { return {}; }
KLMenuDescription KLIndividusCriteres::menuChoixIndiDansFichier() { return {}; }
KLMenuDescription KLIndividusCriteres::menuChoixTri() { return {}; }
KLMenuDescription KLIndividusCriteres::menuQualite() { return {}; }
KLMenuDescription KLIndividusCriteres::menuFiliation() { return {}; }
KLMenuDescription KLIndividusCriteres::menuIndiLiesType() { return {}; }
KLMenuDescription KLIndividusCriteres::menuEventDivers() { return {}; }
KLMenuDescription KLIndividusCriteres::menuEvenementFormatDate() { return {}; }
KLMenuDescription KLIndividusCriteres::menuCritGen() { return {}; }
KLMenuDescription KLIndividusCriteres::menuChampCalcule() { return {}; }
KLMenuDescription KLIndividusCriteres::menuTypeRecherche(KLIndividusSearchField) const { return {}; }
KLMenuDescription KLIndividusCriteres::menuFiliationValeurs() { return {}; }
KLMenuDescription KLIndividusCriteres::menuSignatureValeurs() { return {}; }
KLMenuDescription KLIndividusCriteres::menuTypeUnion() { return {}; }
KLMenuDescription KLIndividusCriteres::menuTousTypesLiens(const QList<KLLienMenuItem> &) { return {}; }
KLMenuDescription KLIndividusCriteres::menuEvenementType(MyDocument *) const { return {}; }
KLIndividusEvenementChoisi KLIndividusCriteres::evenementForMenuItem(const KLMenuItemDescription &) { return {}; }
std::optional<KLIndividusSearchField> KLIndividusCriteres::searchFieldForMenuTitle(const QString &) { return {}; }
QString KLIndividusCriteres::menuTitleForSearchField(KLIndividusSearchField) { return {}; }
void KLIndividusCriteres::changeTypeRecherche(KLIndividusSearchField, int) { }
bool KLIndividusCriteres::changeTypeRecherche(const QString &, int) { return false; }
bool KLIndividusCriteres::changePopUpSignature(int) { return false; }
void KLIndividusCriteres::changePopUpEvenementDivers(int, MyDocument *) { }
void KLIndividusCriteres::changePopUpEvenementType(const KLIndividusEvenementChoisi &) { }
void KLIndividusCriteres::changePopUpIndiLiesType(int, MyDocument *) { }
bool KLIndividusCriteres::changeCriteresCalcules(int) { return false; }
void KLIndividusCriteres::changeCriteresCalculesComparator(int) { }
void KLIndividusCriteres::chargePopUpChampsUser(MyDocument *) { }
void KLIndividusCriteres::rechargeMenusAvecTitres(MyDocument *) { }
void KLIndividusCriteres::changeCriteresRecherche(int) { }
bool KLIndividusCriteres::echangeAnneesSiInversees() { return false; }
void KLIndividusCriteres::resetCriteresGeneraux() { }
void KLIndividusCriteres::resetCriteresIdentites() { }
void KLIndividusCriteres::resetCriteresPersonneslies() { }
void KLIndividusCriteres::resetCriteresEvenements() { }
void KLIndividusCriteres::resetCriteresGenealogiques() { }
void KLIndividusCriteres::resetCriteresCalcules() { }
void KLIndividusCriteres::resetCriteresAvances() { }
void KLIndividusCriteres::resetSearch(KLIndividusSearchField) { }
void KLIndividusCriteres::notify()
{
    emit changed();
}
