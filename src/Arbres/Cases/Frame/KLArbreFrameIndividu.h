#pragma once

#include "Arbres/Cases/Frame/KLArbreFrameContenuChamp.h"
#include "Arbres/Cases/Frame/KLArbreFrameView.h"
#include "Arbres/Cases/KLArbreRevisionMesures.h"
#include "Outils/Categories/KLTextBlock.h"

#include <QList>
#include <QString>

#include <memory>
#include <vector>

class KLArbreInfo;
class KLIndividuArbre;
class QTextCharFormat;

// The text frame of a person box: the person it shows and the text of every
// field of its field list, computed in the formats of the box content (name
// order and formats, first-name format, numbering, dates, places,
// subdivisions) with the placeholders and masks the tree's options ask for
// confidential persons and, in spouse frames, for secondary, marked and
// confidential spouses.
//
// The person is shared with the box (and with copies of the frame). A frame
// read from a tree file holds only the person's identifier until
// initialLoading finds the person in the tree.
class KLArbreFrameIndividu : public KLArbreFrameView
{
public:
    // The class a person frame is archived as.
    static const QString kClassName; // "KLArbreFrameIndividu"

    explicit KLArbreFrameIndividu(
        const QRectF &frame = QRectF(), const std::shared_ptr<KLIndividuArbre> &individu = nullptr);
    ~KLArbreFrameIndividu() override;

    // The base copy sharing the same person; hide flags, widest field and
    // line spacing start afresh.
    std::shared_ptr<KLArbreFrameView> copy() const override;
    // The base invalidation, then the person is dropped.
    void invalidate() override;

    // --- Archive ---------------------------------------------------------------------
    // The base keys and the person's identifier (the one read, for a frame
    // whose person was never found).
    void encodeWithCoder(KLKeyedArchive &archive) const override;
    // The base keys and the person's identifier; no person until
    // initialLoading, line spacing not yet set.
    void initWithCoder(const KLKeyedArchive &archive) override;

    // --- Loading -----------------------------------------------------------------------
    // Finds the person when there is none (by the archived identifier),
    // computes the hide flags, loads every text and the photo. Without a
    // person nothing is loaded.
    void initialLoading() override;
    // Recomputes every field's text; a field the user typed over keeps its
    // text, its original text follows the data.
    void loadTextes();
    // Recomputes the union fields (50 to 56), overwriting the user's texts.
    void loadTextesUnion();
    // Recomputes the field of a type, overwriting the user's text.
    void loadTexteForField(int typeChamp);
    // Recomputes the visible first-name, name and numbered-name fields (4, 5
    // and 2), after a change of their attributes.
    void reloadAttributedStrings();
    // The text of a field by its type, masked with dashes for a confidential
    // person under treatment 3.
    KLArbreFrameContenuChamp::Texte _textForField(const KLArbreFrameContenuChamp &champ) const;
    void updateAfterChange() override { loadTextes(); }

    bool isFrameIndividu() const override { return true; }
    // True for the frames of a box's spouses, whose masking differs.
    virtual bool isFrameConjoint() const { return false; }
    QString className() const override { return kClassName; }

    // --- Measuring and fitting (KLArbreFrameIndividuLayout.cpp) -------------------------
    // Every pass reads the visible fields in their order. A separator takes
    // room only when a later field has a text. Measuring stores every size
    // the drawing needs (sizeChamp, the split lines and their sizes, the
    // photo rectangle): drawing reads them and never measures. The split
    // lines of a plain field carry no attributes: they are drawn with the
    // field's own.

    // Sets the line-spacing factor the first time it is needed: 0.8 in a
    // template tree, 0.88 in any other (and without a tree). A factor already
    // set stays.
    void _loadFacteurInterligne();
    // The height of the texts before layout, for trees of fixed box widths:
    // natural heights (the factor not applied), twice for a field wider than
    // 0.8 of the fixed width, 15 for a separator that takes room. Keeps the
    // widest natural width in largeurMaxChamp.
    double hauteurApproximative() const override;
    // Measures every field and returns the size the frame needs, the width
    // correction of the box added to the width limit: the fixed box width
    // less 10, or else the widest field kept between 80 and 350. A field
    // wider than the limit is cut at the last space whose first line fits
    // and drawn on two lines (when empty lines are printed it keeps one line,
    // cut to the limit); one that cannot be cut keeps one line at the limit,
    // its height not spaced. Without fixed widths the needed width is the
    // limit; with them the widest field. The photo's room is added. The
    // width is kept in largeurNecessaire. A limit of 0 or less cuts nothing;
    // no size is negative.
    QSizeF calculTailleNecessaire(double correction) override;
    // Measures the text of each visible field, which keeps its size for the
    // sizing while its text and style stand; touches only this frame's
    // fields, so that the frames of boxes sharing nothing measure on
    // several threads.
    void mesurerTextesChamps() const;
    // After the box has given the frame its rectangle: every field takes the
    // text width (a leading separator the full width, over a side photo) and
    // the photo its rectangle. The flag is true when the box's fill is a
    // nine-part background image, whose margins stand for the frame's own.
    void adjustChampsSize(bool imageFond);
    // The template-tree form: the fields are fitted to the rectangle the
    // theme gave, without cutting, and the photo placed in it.
    void calculeTailleChampsPourArbreGraphique();
    // True when the box content shows a photo and the person has a picture
    // or the content's tree shows silhouettes.
    bool hasPhoto() const;

    // --- Drawing (KLArbreFrameIndividuDraw.cpp) ----------------------------------------
    // Draws the photo (clipped to the frame), the separators that take room
    // and the texts in the rectangles measuring and fitting left, from the
    // first line's top down. The box hands the painter moved to the frame's
    // corner; the drawing moves it back to the box's corner, where the
    // frame's rectangle, the photo rectangle and the text column lie.
    // Outside unlimited trees the texts are clipped to the frame.
    //
    // Each visible field keeps the laid-out texts it is drawn from (one, or
    // one per split line). Every drawing hands them the field's current text,
    // attributes and size; a text block lays out again only when one of
    // these changed, so a drawing after an unchanged one measures nothing.
    void drawRect(QPainter &painter, const QRectF &dirtyRect) override;
    // The text block a visible field was last drawn from: line 0 for a field
    // on one line or the first of two lines, line 1 for the second; none for
    // a field not drawn with text.
    const KLTextBlock *texteDessine(qsizetype index, int ligne) const;

    // --- Attributes of split lines --------------------------------------------------
    // The stored two-line parts of attributed fields take the attributes of
    // the first character of their field's recomputed text. Plain parts are
    // drawn with the field's attributes and need nothing.
    void _updateAttributesForLines();
    // The base change, then the split lines follow when update is true.
    void changeCouleurPolice(const QColor &couleur, bool update) override;
    // The base change, then the split lines follow.
    void changeAlignement() override;

    // --- Marriage-rank bullet of spouse frames --------------------------------------
    // A spouse frame that shows its marriage rank answers true: its fitting
    // keeps 20 points at the left for the bullet. A person frame shows none.
    virtual bool showNumeroLit() const { return false; }
    // Places the bullet beside a leading separator of a height; a spouse
    // frame that shows its rank overrides it. Nothing for a person frame.
    virtual void positionnePuce(bool /*imageFond*/, double /*hauteurSeparateur*/) { }

    // --- Plain accessors ----------------------------------------------------------------
    const std::shared_ptr<KLIndividuArbre> &individu() const { return m_individu; }
    void setIndividu(const std::shared_ptr<KLIndividuArbre> &individu)
    {
        KLArbreRevisionMesures::avance();
        m_individu = individu;
    }
    qint64 archivedIndiId() const { return m_archivedIndiId; }
    bool hidePrenoms() const { return m_hidePrenoms; }
    bool hideChamp() const { return m_hideChamp; }
    bool hideConjoint() const { return m_hideConjoint; }
    double largeurMaxChamp() const { return m_largeurMaxChamp; }
    // A width below 0 counts as 0.
    void setLargeurMaxChamp(double value) { m_largeurMaxChamp = value > 0 ? value : 0; }
    // 0 while not yet set.
    double facteurInterligne() const { return m_facteurInterligne; }
    void setFacteurInterligne(double value)
    {
        KLArbreRevisionMesures::avance();
        m_facteurInterligne = value > 0 ? value : 0;
    }

protected:
    // Nothing to load for a person frame; spouse frames may.
    virtual void _loadIndividu() { }
    // Hands the person's main picture and sex to the field list's photo.
    void _loadPhoto();
    // Copies this frame's own data into a frame of a subclass.
    void copyIndividuTo(KLArbreFrameIndividu &copy) const;

private:
    const KLArbreInfo *infos() const;
    // The visible fields in their order (none where a code has no field).
    QList<std::shared_ptr<KLArbreFrameContenuChamp>> champsVisibles() const;
    // For each visible field: true for a separator followed by a field with text.
    static QList<bool> separateursAffiches(const QList<std::shared_ptr<KLArbreFrameContenuChamp>> &champs);
    // Cuts a field too wide for the limit into two lines, or keeps it on one
    // line at the limit; returns its size.
    QSizeF tailleSurDeuxLignes(KLArbreFrameContenuChamp &champ, const QSizeF &naturelle, double limite) const;
    bool isMasqueConfidentiel() const;

    QString _textNumero() const;
    QString _textNom() const;
    QString _textNomFormat() const;
    KLAttributedString _textPrenoms(const QTextCharFormat &attributs) const;
    KLAttributedString _textNomPrenoms(const QTextCharFormat &attributs) const;
    KLAttributedString _textNumeroNomPrenoms(const QTextCharFormat &attributs) const;
    static QString _textDate(const QString &date, const QString &lieu);
    static QString _textLieu(const QString &lieu, const QString &subdivision);
    QString _textDatesNaissanceDeces() const;
    QString _textDateEvent(bool deces) const;
    QString _textDateNaissance() const;
    QString _textDateDeces() const;
    QString _textLieuEvent(int quel) const;
    QString _textLieuNaissance() const;
    QString _textLieuDeces() const;
    QString _textDateLieuNaissance() const;
    QString _textDateLieuDeces() const;
    QString _textDateUnion() const;
    QString _textLieuUnion() const;
    QString _textDateLieuUnionWithType(bool withType) const;
    QString _textDateBMS() const;
    KLAttributedString _textDateParentheseNomPrenomsWithDatesNaisDeces(
        bool withDates, const QTextCharFormat &attributs) const;
    KLArbreFrameContenuChamp::Texte _textBrutForField(const KLArbreFrameContenuChamp &champ) const;

    std::shared_ptr<KLIndividuArbre> m_individu;
    qint64 m_archivedIndiId = 0;
    bool m_hidePrenoms = false;
    bool m_hideChamp = false;
    bool m_hideConjoint = false;
    // Kept by every measuring pass, the approximate height included.
    mutable double m_largeurMaxChamp = 0;
    double m_facteurInterligne = 0;

    // The laid-out texts of a visible field, by its place in the field list.
    struct TextesChamp {
        const KLArbreFrameContenuChamp *champ = nullptr;
        KLTextBlock un;
        KLTextBlock deux;
        // Which blocks the last drawing used.
        int lignes = 0;
    };
    std::vector<TextesChamp> m_textes;
};
