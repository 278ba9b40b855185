#pragma once

#include <QString>

// The extent of a tree: generations of ascendants and of descendants.
struct KLArbreEtendue {
    qint64 ascendance = 0;
    qint64 descendance = 0;

    friend bool operator==(const KLArbreEtendue &, const KLArbreEtendue &) = default;
};

// The options of one tree chart: its kind, its extent, which persons it
// shows and how it is laid out. A plain value; the application keeps the
// last options used for each kind of tree.
class KLArbreInfo
{
public:
    int typeArbre() const { return m_typeArbre; }
    void setTypeArbre(int type) { m_typeArbre = type; }
    // The tree-chart file the tree was read from or saved to; empty for a
    // tree never saved.
    QString filePath() const { return m_filePath; }
    void setFilePath(const QString &path) { m_filePath = path; }

    KLArbreEtendue etendue() const { return m_etendue; }
    void setEtendue(const KLArbreEtendue &etendue) { m_etendue = etendue; }

    bool showMarque() const { return m_showMarque; }
    void setShowMarque(bool show) { m_showMarque = show; }
    bool showSecondaire() const { return m_showSecondaire; }
    void setShowSecondaire(bool show) { m_showSecondaire = show; }
    bool showConfidentiel() const { return m_showConfidentiel; }
    void setShowConfidentiel(bool show) { m_showConfidentiel = show; }
    bool repeatImplexe() const { return m_repeatImplexe; }
    void setRepeatImplexe(bool repeat) { m_repeatImplexe = repeat; }
    bool showPrivate() const { return m_showPrivate; }
    void setShowPrivate(bool show) { m_showPrivate = show; }

    int traitementConfidentiel() const { return m_traitementConfidentiel; }
    void setTraitementConfidentiel(int traitement) { m_traitementConfidentiel = traitement; }
    int orientation() const { return m_orientation; }
    void setOrientation(int orientation) { m_orientation = orientation; }
    int compression() const { return m_compression; }
    void setCompression(int compression) { m_compression = compression; }
    qint64 indexOfSelectedModel() const { return m_indexOfSelectedModel; }
    void setIndexOfSelectedModel(qint64 index) { m_indexOfSelectedModel = index; }
    // True when the tree is scaled to the page size.
    bool usesScaleUnitSquareToSize() const { return m_usesScaleUnitSquareToSize; }
    void setUsesScaleUnitSquareToSize(bool scaled) { m_usesScaleUnitSquareToSize = scaled; }

    friend bool operator==(const KLArbreInfo &, const KLArbreInfo &) = default;

private:
    int m_typeArbre = 0;
    QString m_filePath;
    KLArbreEtendue m_etendue;
    bool m_showMarque = false;
    bool m_showSecondaire = false;
    bool m_showConfidentiel = false;
    bool m_repeatImplexe = false;
    bool m_showPrivate = false;
    int m_traitementConfidentiel = 0;
    int m_orientation = 0;
    int m_compression = 0;
    qint64 m_indexOfSelectedModel = 0;
    bool m_usesScaleUnitSquareToSize = false;
};
