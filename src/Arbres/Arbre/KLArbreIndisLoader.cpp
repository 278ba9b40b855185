#include "Arbres/Arbre/KLArbreIndisLoader.h"

#include "Application/KLAppController.h"
#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Arbre/KLArbreGeneration.h"
#include "Arbres/Arbre/KLArbreInfo.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"
#include "Arbres/Cases/KLArbreTheme.h"
#include "Arbres/Cases/KLArbreTraitView.h"
#include "Database/Objets DB/KLIndividuArbre.h"
#include "Database/Requetes/Requester/KLRequesterIndividu.h"
#include "MainDocument/KLCentrePersonNavigation.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Plateforme/KLProgressMonitor.h"
#include "Outils/Plateforme/KLUserDefaults.h"

#include <QHash>
#include <QLoggingCategory>

namespace
{

constexpr qint64 kProgressEvery = 100;
constexpr qint64 kEventsEveryMs = 50;

// The options every load gives the search about hidden persons.
void addHiddenPersons(QVariantMap &options, const KLArbreInfo &infos)
{
    if (!infos.showSecondaire())
        options.insert(QStringLiteral("withIndiSecondaires"), false);
    if (!infos.showMarque())
        options.insert(QStringLiteral("withIndiMarques"), false);
    if (!infos.showConfidentiel())
        options.insert(QStringLiteral("withIndiConfidentiels"), false);
}

} // namespace
