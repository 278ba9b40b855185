#pragma once

#include <QString>

#include <QtGlobal>

struct KLGestionDoublonsDescIndi;

// One candidate pair of a duplicate search: side A (the person under test)
// and side B with their sort and search texts, the likelihood left after the
// criteria (1 to 100), and whether the pair is marked as not duplicates.
class KLDoublonItem
{
public:
    KLDoublonItem() = default;
    // From the two descriptors (surname parts loaded), the likelihood and the
    // mark read from the not-duplicates table.
    KLDoublonItem(const KLGestionDoublonsDescIndi &a, const KLGestionDoublonsDescIndi &b, qint64 probabilite,
        bool noteNonDoublon);

    // The name of the star image of the pair's band, hovered or not
    // ("pertinence3.png", "pertinence3Survol.png").
    QString imageProbabiliteForDoublonItemWithSurvol(bool survol) const;
    QString imageProbabilite() const { return imageProbabiliteForDoublonItemWithSurvol(false); }
    // The number of stars plus 4: 5 (one star) to 9 (five stars).
    int nombreEtoileForDoublonItem() const { return nombreEtoileForProbabilite(m_probabilite); }
    static int nombreEtoileForProbabilite(qint64 probabilite);

    qint64 idIndi1() const { return m_idIndi1; }
    void setIdIndi1(qint64 id) { m_idIndi1 = id; }
    const QString &strTriIndi1() const { return m_strTriIndi1; }
    void setStrTriIndi1(const QString &text) { m_strTriIndi1 = text; }
    qint64 idIndi2() const { return m_idIndi2; }
    void setIdIndi2(qint64 id) { m_idIndi2 = id; }
    const QString &strTriIndi2() const { return m_strTriIndi2; }
    void setStrTriIndi2(const QString &text) { m_strTriIndi2 = text; }
    qint64 probabilite() const { return m_probabilite; }
    void setProbabilite(qint64 probabilite) { m_probabilite = probabilite; }
    bool noteNonDoublon() const { return m_noteNonDoublon; }
    void setNoteNonDoublon(bool note) { m_noteNonDoublon = note; }

private:
    qint64 m_idIndi1 = 0;
    QString m_strTriIndi1;
    qint64 m_idIndi2 = 0;
    QString m_strTriIndi2;
    qint64 m_probabilite = 0;
    bool m_noteNonDoublon = false;
};
