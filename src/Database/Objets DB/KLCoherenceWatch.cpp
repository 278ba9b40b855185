/*
 * Compares the consistency of persons before and after an edit and raises one alert when it was
 * lost. The constructor must run before the change, since it records the first answers;
 * notifyIfBroken comes after the save and asks the same checkers again. m_checkers and
 * m_coherentBefore are filled together, so one index serves both.
 */
#include "Database/Objets DB/KLCoherenceWatch.h"

#include "Application/KLAppController.h"
#include "MainDocument/ControleCoherence/KLControleurCoherence.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"

KLCoherenceWatch::KLCoherenceWatch(MyDocument *document, const QList<qint64> &persons)
    : m_document(document)
{
    if (!document)
        return;
    for (const qint64 person : persons) {
        if (person <= 0)
            continue;
        auto checker = std::make_unique<KLControleurCoherence>(person, document, false);
        m_coherentBefore.push_back(checker->isIndividuPrincipalCoherent());
        m_checkers.push_back(std::move(checker));
    }
}

KLCoherenceWatch::~KLCoherenceWatch() = default;

bool KLCoherenceWatch::notifyIfBroken(const char *messageKey)
{
    bool broken = false;
    // Someone inconsistent before is not asked again, and the loop ends at the first loss.
    for (size_t i = 0; i < m_checkers.size() && !broken; ++i)
        broken = m_coherentBefore[i] && !m_checkers[i]->isIndividuPrincipalCoherent();
    for (const auto &checker : m_checkers)
        checker->free();
    if (!broken || !m_document)
        return false;
    KLAppController::klGrowlAlertWithMessage(
        KLStringCat::localizedStringForKey(QString::fromLatin1(messageKey)),
        KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_COHERENCE_GROWL_TITLE")),
        [document = m_document] {
            // The click may come after the document is gone; the captured QPointer is then null.
            if (document)
                document->controlerLaCoherence();
        });
    return true;
}
