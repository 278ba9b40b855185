#pragma once

#include "Outils/Categories/KLAttributedString.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>

// One word of a word cloud with its number of occurrences.
struct KLWordCloudMot {
    QString mot;
    qint64 occurences = 0;
};

// What the word cloud shows, without a widget: the words in list order,
// each in one of five size classes chosen from its count relative to the
// smallest and largest counts, separated by a grey bullet.
//
// Words are plain text: the rich text given to the label escapes them, so a
// word such as "<b>" shows as it is written.
class KLWordCloudText
{
public:
    // Stores the words, computes the counts and rebuilds the styled text.
    void setArrayDicoMots(const QList<KLWordCloudMot> &mots);
    const QList<KLWordCloudMot> &arrayDicoMots() const { return m_arrayDicoMots; }

    qint64 nbTotal() const { return m_nbTotal; }
    // 9999999 and 0 while there is no word.
    qint64 minOccurences() const { return m_minOccurences; }
    qint64 maxOccurences() const { return m_maxOccurences; }

    // The size class, 1 (smallest) to 5, of a count, against the counts of
    // the words last set.
    int sizeForOccurences(qint64 occurences) const;

    // The font and colour of a size class (1 to 5; others read as 1).
    static QFont fontForClass(int sizeClass);
    static QColor colorForClass(int sizeClass);
    // The colour of the separating bullets.
    static QColor separatorColor();

    // The words with their fonts and colours, each followed by " • " but the
    // last, which keeps only the space before the bullet.
    const KLAttributedString &attributedText() const { return m_attributedText; }
    // The same text as rich text for a label (spaces kept as they are).
    QString html() const;

private:
    void calculePolices();

    QList<KLWordCloudMot> m_arrayDicoMots;
    qint64 m_nbTotal = 0;
    qint64 m_minOccurences = 9999999;
    qint64 m_maxOccurences = 0;
    KLAttributedString m_attributedText;
};
