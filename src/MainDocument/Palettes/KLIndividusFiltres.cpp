#include "MainDocument/Palettes/KLIndividusFiltres.h"

#include "Database/Requetes/Requester/KLRequesterIndividu.h"

KLIndividusFiltresContexte KLIndividusFiltresContexte::forDocument(
    MyDocument &, const QList<qint64> &arrayCodesIndi, qint64 nombreIndisTotal)
{
    return { 0, 0, arrayCodesIndi, nombreIndisTotal };
}

namespace KLIndividusFiltres
{

QList<KLFiltre> filtresGeneraux(const KLIndividusCriteresValues &) { return {}; }
QList<KLFiltre> filtresIdentites(const KLIndividusCriteresValues &) { return {}; }
QList<KLFiltre> filtresPersonneslies(const KLIndividusCriteresValues &) { return {}; }
QList<KLFiltre> filtresEvenements(const KLIndividusCriteresValues &) { return {}; }
KLResult<QList<KLFiltre>> filtresCalcules(const KLIndividusCriteresValues &) { return QList<KLFiltre> {}; }
QList<KLFiltre> filtresGenealogiques(const KLIndividusCriteresValues &) { return {}; }
QList<KLFiltre> filtresChoixIndiDansFichier(const KLIndividusCriteresValues &, const KLIndividusFiltresContexte &)
{
    return {};
}
KLResult<QList<KLFiltre>> filtres(const KLIndividusCriteresValues &, const KLIndividusFiltresContexte &)
{
    return QList<KLFiltre> {};
}
KLIndividusColonnesTri colonnesTri(int) { return {}; }
void addFiltresGeneraux(KLRequesterIndividu &, const KLIndividusCriteresValues &) { }
void addFiltresIdentites(KLRequesterIndividu &, const KLIndividusCriteresValues &) { }
void addFiltresPersonneslies(KLRequesterIndividu &, const KLIndividusCriteresValues &) { }
void addFiltresEvenements(KLRequesterIndividu &, const KLIndividusCriteresValues &) { }
KLResult<void> addFiltresCalcules(KLRequesterIndividu &, const KLIndividusCriteresValues &) { return {}; }
void addFiltresGenealogiques(KLRequesterIndividu &, const KLIndividusCriteresValues &) { }
void addFiltresChoixIndiDansFichier(
    KLRequesterIndividu &, const KLIndividusCriteresValues &, const KLIndividusFiltresContexte &)
{
}
QList<KLColonneTri> addColonnesTri(KLRequesterIndividu &, int) { return {}; }
KLResult<QList<KLColonneTri>> prepareRequester(
    KLRequesterIndividu &, const KLIndividusCriteresValues &, const KLIndividusFiltresContexte &)
{
    return QList<KLColonneTri> {};
}
bool needsRequester(const KLIndividusCriteresValues &) { return false; }
KLResult<QList<qint64>> rechercher(MyDocument *, const KLIndividusCriteresValues &,
    const KLIndividusFiltresContexte &, std::shared_ptr<KLDatabase>)
{
    return QList<qint64> {};
}
std::optional<int> anneeSeule(const QString &) { return {}; }
std::optional<KLError> verifieAnnee(const QString &) { return {}; }

} // namespace KLIndividusFiltres
