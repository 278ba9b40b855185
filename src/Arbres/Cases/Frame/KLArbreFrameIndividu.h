#pragma once

#include "Arbres/Cases/Frame/KLArbreFrameContenuChamp.h"
#include "Arbres/Cases/Frame/KLArbreFrameView.h"

#include <QString>

#include <memory>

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

    // The measuring of the frame's texts is not done here yet: an empty size.
    QSizeF calculTailleNecessaire(double largeur) override;
    bool isFrameIndividu() const override { return true; }
    // True for the frames of a box's spouses, whose masking differs.
    virtual bool isFrameConjoint() const { return false; }
    QString className() const override { return kClassName; }

    // --- Plain accessors ----------------------------------------------------------------
    const std::shared_ptr<KLIndividuArbre> &individu() const { return m_individu; }
    void setIndividu(const std::shared_ptr<KLIndividuArbre> &individu) { m_individu = individu; }
    qint64 archivedIndiId() const { return m_archivedIndiId; }
    bool hidePrenoms() const { return m_hidePrenoms; }
    bool hideChamp() const { return m_hideChamp; }
    bool hideConjoint() const { return m_hideConjoint; }
    double largeurMaxChamp() const { return m_largeurMaxChamp; }
    // A width below 0 counts as 0.
    void setLargeurMaxChamp(double value) { m_largeurMaxChamp = value > 0 ? value : 0; }
    // 0 while not yet set.
    double facteurInterligne() const { return m_facteurInterligne; }
    void setFacteurInterligne(double value) { m_facteurInterligne = value > 0 ? value : 0; }

protected:
    // Nothing to load for a person frame; spouse frames may.
    virtual void _loadIndividu() { }
    // Hands the person's main picture and sex to the field list's photo.
    void _loadPhoto();
    // Copies this frame's own data into a frame of a subclass.
    void copyIndividuTo(KLArbreFrameIndividu &copy) const;

private:
    const KLArbreInfo *infos() const;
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
    double m_largeurMaxChamp = 0;
    double m_facteurInterligne = 0;
};
