#pragma once

#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>

// The family of the dynamic-tree tests. The person of Sosa number s is 100 + s; some numbers have nobody, and
// then none of their ancestors is reached. 100 is the centre person's child.
inline const QSet<int> kMissingSosa = { 5, 12, 33 };
inline constexpr int kLastSosa = 127;
inline constexpr qint64 kFemme = 900, kHomme = 901, kInconnu = 902;

inline bool sosaExists(int sosa)
{
    return sosa <= kLastSosa && !kMissingSosa.contains(sosa);
}

// The oracle: who holds Sosa number s on the tree, walking up from 1.
inline qint64 sosaOracle(int sosa)
{
    for (int s = sosa; s >= 1; s /= 2)
        if (!sosaExists(s))
            return 0;
    return 100 + sosa;
}

inline QString klArbreDynFamily()
{
    QStringList rows;
    for (int s = 1; s <= kLastSosa; ++s) {
        if (!sosaExists(s))
            continue;
        const int sexe = s == 1 || s % 2 == 0 ? 'm' : 'f';
        rows << QStringLiteral("(%1, 1, %2, %3, %4)")
                    .arg(100 + s)
                    .arg(sexe)
                    .arg(sosaExists(2 * s) ? 100 + 2 * s : 0)
                    .arg(sosaExists(2 * s + 1) ? 100 + 2 * s + 1 : 0);
    }
    rows << "(100, 1, 109, 101, 0)" << QStringLiteral("(%1, 1, 102, 0, 0)").arg(kFemme)
         << QStringLiteral("(%1, 1, 109, 0, 0)").arg(kHomme)
         << QStringLiteral("(%1, 1, 63, 0, 0)").arg(kInconnu);
    return "INSERT INTO Individus (CodeID, CodeNom, Sexe, CodePere, CodeMere) VALUES " + rows.join(", ")
        + ";";
}

// The persons whose summary was asked for in one document, while it lives.
class KLSummaryRecorder
{
public:
    explicit KLSummaryRecorder(const QUrl &document)
        : m_token(KLNotificationCenter::defaultCenter().addObserver(
            KLSelectionIndiHasChanged, nullptr, [this, document](const KLNotification &n) {
                if (n.documentURL() == document)
                    shown << n.userInfo.value("CodeID").toLongLong();
            }))
    {
    }
    ~KLSummaryRecorder() { KLNotificationCenter::defaultCenter().removeObserver(m_token); }
    KLSummaryRecorder(const KLSummaryRecorder &) = delete;
    KLSummaryRecorder &operator=(const KLSummaryRecorder &) = delete;

    QList<qint64> shown;

private:
    KLNotificationCenter::Token m_token;
};
