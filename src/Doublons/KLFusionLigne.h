#pragma once

#include <QColor>
#include <QImage>
#include <QString>

#include <functional>
#include <memory>
#include <type_traits>
#include <variant>

class KLEvenement;
class KLIndividu;
class KLLienIndividu;
class KLLienMedia;
class KLLienSource;
class KLUnion;
class MyDocument;

// What one side of a merge row stands for: nothing, or one record shared by
// every row that names it (an event's header and detail rows hold the same
// event, so that what the merge writes into it is seen by all of them).
using KLFusionObjet = std::variant<std::monostate, std::shared_ptr<KLIndividu>, std::shared_ptr<KLEvenement>,
    std::shared_ptr<KLUnion>, std::shared_ptr<KLLienMedia>, std::shared_ptr<KLLienSource>,
    std::shared_ptr<KLLienIndividu>>;

// The record of a side when it is of that kind, else null.
template <typename T> std::shared_ptr<T> klFusionObjet(const KLFusionObjet &objet)
{
    if (const auto *held = std::get_if<std::shared_ptr<T>>(&objet))
        return *held;
    return nullptr;
}
// Whether a side holds a record (a null pointer is no record).
inline bool klFusionHasObjet(const KLFusionObjet &objet)
{
    return std::visit(
        [](const auto &held) -> bool {
            if constexpr (std::is_same_v<std::decay_t<decltype(held)>, std::monostate>)
                return false;
            else
                return held != nullptr;
        },
        objet);
}
// Whether two sides hold the very same record.
bool klFusionSameObjet(const KLFusionObjet &a, const KLFusionObjet &b);

// One row of the comparison of two individuals, A (who remains) and B (who
// is merged into A): the label, what each side holds, the result, which
// sides are taken and how each cell is shown.
class KLFusionLigne
{
public:
    // Display states of the value cells.
    enum CellType { kConflit = 0, kPris = 1, kNonPris = 2, kNeutre = 3 };

    explicit KLFusionLigne(MyDocument *document);

    MyDocument *mainDocument() const { return m_document; }

    // The proposed choice, from the texts, flags and objects the builder set.
    void loadInitial();
    // The join of two texts: "A - B", one of them when the other is empty,
    // A alone when they are equal (linking the row when it is linkable).
    QString fusionStrings(const QString &a, const QString &b);
    // The merge of two first-name lists: A's names, then B's names that A
    // lacks, each followed by a space, then A's and B's comments.
    static QString fusionPrenoms(const QString &prenomsA, const QString &prenomsB);
    // A click in the column "indiA", "indiR" or "indiB".
    void clicInCellWithColumnIdentifier(const QString &identifier);
    // The result and the cell states from the current selection.
    void refresh();

    qint64 level() const { return m_level; }
    void setLevel(qint64 value) { m_level = value; }
    const QString &titre() const { return m_titre; }
    void setTitre(const QString &value) { m_titre = value; }
    // The texts shown; a date or time row shows its texts converted while
    // the texts set are kept, and every proposal converts from those.
    const QString &strIndiA() const { return m_strIndiA; }
    void setStrIndiA(const QString &value) { m_strIndiA = m_rawA = value; }
    const QString &strIndiB() const { return m_strIndiB; }
    void setStrIndiB(const QString &value) { m_strIndiB = m_rawB = value; }
    const QString &strIndiR() const { return m_strIndiR; }
    void setStrIndiR(const QString &value) { m_strIndiR = value; }
    const KLFusionObjet &objectA() const { return m_objectA; }
    void setObjectA(const KLFusionObjet &value) { m_objectA = value; }
    const KLFusionObjet &objectB() const { return m_objectB; }
    void setObjectB(const KLFusionObjet &value) { m_objectB = value; }
    int cellTypeA() const { return m_cellTypeA; }
    void setCellTypeA(int value) { m_cellTypeA = value; }
    int cellTypeB() const { return m_cellTypeB; }
    void setCellTypeB(int value) { m_cellTypeB = value; }
    int cellTypeR() const { return m_cellTypeR; }
    void setCellTypeR(int value) { m_cellTypeR = value; }
    bool indiASelected() const { return m_indiASelected; }
    void setIndiASelected(bool value) { m_indiASelected = value; }
    bool indiBSelected() const { return m_indiBSelected; }
    void setIndiBSelected(bool value) { m_indiBSelected = value; }
    bool isConcatenable() const { return m_isConcatenable; }
    void setIsConcatenable(bool value) { m_isConcatenable = value; }
    bool isLocked() const { return m_isLocked; }
    void setIsLocked(bool value) { m_isLocked = value; }
    bool isLockable() const { return m_isLockable; }
    void setIsLockable(bool value) { m_isLockable = value; }
    bool isRepliable() const { return m_isRepliable; }
    void setIsRepliable(bool value) { m_isRepliable = value; }
    bool isWrapable() const { return m_isWrapable; }
    void setIsWrapable(bool value) { m_isWrapable = value; }
    bool isLockedByParent() const { return m_isLockedByParent; }
    void setIsLockedByParent(bool value) { m_isLockedByParent = value; }
    bool isLinkedAB() const { return m_isLinkedAB; }
    void setIsLinkedAB(bool value) { m_isLinkedAB = value; }
    bool isLinkable() const { return m_isLinkable; }
    void setIsLinkable(bool value) { m_isLinkable = value; }
    const QString &strKVC() const { return m_strKVC; }
    void setStrKVC(const QString &value) { m_strKVC = value; }
    // The picture of a value cell; one given as a maker is made on first
    // use and kept, so that a table draws only the slides of its visible rows.
    const QImage &image() const;
    void setImage(const QImage &value)
    {
        m_image = value;
        m_imageMaker = nullptr;
    }
    void setImageMaker(std::function<QImage()> maker)
    {
        m_image = QImage();
        m_imageMaker = std::move(maker);
    }
    bool hasImage() const { return !m_image.isNull() || m_imageMaker; }
    // Invalid when the row is not a header.
    const QColor &lineColor() const { return m_lineColor; }
    void setLineColor(const QColor &value) { m_lineColor = value; }
    qint64 heightOfRow() const { return m_heightOfRow; }
    void setHeightOfRow(qint64 value) { m_heightOfRow = value; }

    // The flags a builder sets together: lockable, concatenable, linkable,
    // and a note row (wrapped, 35 points high).
    enum Flag { kLockableFlag = 1, kConcatenableFlag = 2, kLinkableFlag = 4, kNoteFlag = 8 };
    void setFlags(int flags);

    // The longest text a cell compares and shows, in characters.
    static constexpr int kLongueurMax = 800;

private:
    void loadInitialOpen();
    void loadInitialParent();
    QString joined(const QString &a, const QString &b);

    MyDocument *m_document = nullptr;
    qint64 m_level = 0;
    QString m_titre;
    QString m_strIndiA;
    QString m_strIndiB;
    QString m_strIndiR;
    QString m_rawA;
    QString m_rawB;
    KLFusionObjet m_objectA;
    KLFusionObjet m_objectB;
    int m_cellTypeA = kNeutre;
    int m_cellTypeB = kNeutre;
    int m_cellTypeR = kNeutre;
    bool m_indiASelected = false;
    bool m_indiBSelected = false;
    bool m_isConcatenable = false;
    bool m_isLocked = false;
    bool m_isLockable = false;
    bool m_isRepliable = false;
    bool m_isWrapable = false;
    bool m_isLockedByParent = false;
    bool m_isLinkedAB = false;
    bool m_isLinkable = false;
    QString m_strKVC;
    mutable QImage m_image;
    mutable std::function<QImage()> m_imageMaker;
    QColor m_lineColor;
    qint64 m_heightOfRow = 0;
};
