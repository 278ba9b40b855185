#pragma once

#include "Arbres/Cases/Frame/KLArbreChampAttributs.h"
#include "Arbres/Cases/KLArbreRevisionMesures.h"
#include "Outils/Categories/KLAttributedString.h"

#include <QSizeF>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>
#include <variant>

class KLArbreCaseContenu;
class KLKeyedArchive;
class KLUndoManager;

// One line of a tree box: which information it shows (its type code), the
// text the person frame computed for it or the text the user typed over it,
// and its own style (base size, bold, lightening of the box's text colour,
// and the length of a separator line). The font face, the relative size, the
// colour and the alignment come from the box content the field is linked to
// and are recomputed whenever that link or those settings change.
//
// Fields are shared (std::shared_ptr) by their field list; a field keeps its
// box content alive until invalidate cuts the link.
class KLArbreFrameContenuChamp : public std::enable_shared_from_this<KLArbreFrameContenuChamp>
{
public:
    // Field-type codes.
    enum TypeChamp {
        eFieldNumero = 0,
        eFieldNumeroNom = 1,
        eFieldNumeroNomPrenoms = 2,
        eFieldNom = 3,
        eFieldPrenoms = 4,
        eFieldNomPrenoms = 5,
        eFieldProfession = 6,
        eFieldTitre = 7,
        eFieldProfessionTitre = 8,
        eFieldNaisLieu = 9,
        eFieldNaisDate = 10,
        eFieldNaisDateLieu = 11,
        eFieldDecesLieu = 12,
        eFieldDecesDate = 13,
        eFieldDecesDateLieu = 14,
        eFieldDateNaisDateDeces = 15,
        eFieldNumeroNomPrenomsDatesND = 16,
        eFieldUnionDate = 50,
        eFieldUnionLieu = 51,
        eFieldUnionDateLieu = 52,
        eFieldUnionDatesBMS = 53,
        eFieldUnionDateParentheseNomPrenoms = 54,
        eFieldUnionDateLieuType = 55,
        eFieldUnionDateParentheseNomPrenomsDatesND = 56,
        eFieldSeparateur1 = 100,
        eFieldSeparateur2 = 101,
        eFieldSeparateur3 = 102,
        eFieldSeparateur4 = 103,
        eFieldSeparateur5 = 104,
        eFieldSeparateur6 = 105,
        eFieldNote = 150,
        eFieldPhoto = 151,
        eFieldNumeroPrenoms = 152,
        // Not a field: in a list of visible codes, the divider between the
        // person fields and the union fields.
        eFieldSeparationUnion = 200,
    };

    // The names of the field's own numbers (they are also archive keys).
    static const QString kBoldAttributeName;
    static const QString kSizeAttributeName;
    static const QString kLightenColorAttributeName;
    static const QString kSeparatorWidthAttributeName;
    // The class name of a field in archives.
    static const QString kClassName;
    // The class name of an attributed text in a field's archive.
    static const QString kTexteAttribueClassName;

    // The text of a field: a plain string or an attributed string.
    using Texte = std::variant<QString, KLAttributedString>;

    // An empty text, not overridden, type 3, no attributes yet.
    KLArbreFrameContenuChamp();
    ~KLArbreFrameContenuChamp();
    KLArbreFrameContenuChamp(const KLArbreFrameContenuChamp &) = delete;
    KLArbreFrameContenuChamp &operator=(const KLArbreFrameContenuChamp &) = delete;

    // A field with the default attributes (black 11-point "Helvetica").
    static std::shared_ptr<KLArbreFrameContenuChamp> initWithDefaultValues();
    // A new field with a copy of the text, the override flag, the type, the
    // style, the same box content (which recomputes the attributes) and the
    // same measured size; nothing else.
    std::shared_ptr<KLArbreFrameContenuChamp> copy() const;

    // --- Archive ---------------------------------------------------------------------
    // The field as an archived object of class kClassName.
    KLKeyedArchive encodeWithCoder() const;
    // The field of an archived object. Without an attribute dictionary the
    // default attributes and numbers are taken; missing numbers read as 0, a
    // missing flag as false, a missing or unreadable text as an empty one.
    static std::shared_ptr<KLArbreFrameContenuChamp> initWithCoder(const KLKeyedArchive &archive);

    // --- Style -------------------------------------------------------------------------
    // New attributes holding black and the font "Helvetica" at 11 points, and
    // the numbers at their defaults.
    void initAttributes();
    // Attributes copied from a dictionary (shared with nothing).
    void loadAttributesFromDictionary(const KLArbreChampAttributs &attributs);
    // The other field's attributes and numbers.
    void loadAttributesFromChamp(const KLArbreFrameContenuChamp &champ);

    // --- Link and recomputation ------------------------------------------------------
    void setCaseContenu(const std::shared_ptr<KLArbreCaseContenu> &caseContenu);
    const std::shared_ptr<KLArbreCaseContenu> &caseContenu() const { return m_caseContenu; }
    // Face, colour, relative size and alignment from the box content, in this order.
    void updateCalculatedAttributes();
    void changePolice();
    void changeCouleurPolice();
    void changeTailleRelativePolice();
    void changeAlignement();
    // Drops the link to the box content.
    void invalidate();

    // --- Attributes -----------------------------------------------------------------
    // Sets one attribute: the four names above set the field's own numbers
    // (and the font or the colour they act on); another name beginning with
    // "KL" does nothing; the names of KLArbreChampAttributs set that entry.
    // Any other name, or a value of another kind, is ignored.
    void changeAttribut(const QString &name, const QVariant &value);
    // Takes another field's style over: the font, underline, obliqueness and
    // expansion of the given attributes, keeping this field's colour.
    void changeAttributs(const KLArbreChampAttributs &attributs);

    // --- Text ---------------------------------------------------------------------------
    // A change of the text, the type or the base size moves the measuring
    // revision on (KLArbreRevisionMesures).
    void setTexte(const Texte &texte)
    {
        KLArbreRevisionMesures::avance();
        m_texte = texte;
    }
    void changeTexte(const Texte &texte) { setTexte(texte); }
    const Texte &texte() const { return m_texte; }
    // The characters of the text.
    QString texteStringValue() const;
    // The localised label of the field's type.
    QString labelForEdition() const;
    // The size of the text: a plain string measured with the field's
    // attributes, an attributed string with its own; zero for an empty
    // text. Keeps the width in longueurTexte.
    QSizeF champTexteSize();
    // The size of a text drawn on one line: a plain string measured with the
    // attributes' font (the application's font without attributes), an
    // attributed string with its own; zero for an empty text.
    static QSizeF tailleTexte(const Texte &texte, const std::optional<KLArbreChampAttributs> &attributs);
    // The undo action of the override flag: a field that is not overridden
    // takes the text back; the flag is then inverted.
    void undoModified(const Texte &texte);
    // Registers undoModified with the text on the undo manager. The action
    // holds the field weakly: once the field is gone, undoing does nothing.
    void registerUndoModified(KLUndoManager &undoer, const Texte &texte);
    bool isSeparator() const { return isSeparatorType(m_typeChamp); }
    static bool isSeparatorType(int code) { return code >= 100 && code < 106; }
    // A debugging text with the text, the code and the name of the code.
    QString description() const;
    // The name of a field-type code, empty for a code without one.
    static QString nomTypeChamp(int code);

    // --- Plain accessors --------------------------------------------------------------
    bool modified() const { return m_modified; }
    void setModified(bool value) { m_modified = value; }
    const QString &originalText() const { return m_originalText; }
    void setOriginalText(const QString &value) { m_originalText = value; }
    int typeChamp() const { return m_typeChamp; }
    void setTypeChamp(int value)
    {
        KLArbreRevisionMesures::avance();
        m_typeChamp = value;
    }
    // None until initAttributes or a loading.
    const std::optional<KLArbreChampAttributs> &attributsChamp() const { return m_attributs; }
    double lightenFactor() const { return m_lightenFactor; }
    void setLightenFactor(double value) { m_lightenFactor = value; }
    double pointSize() const { return m_pointSize; }
    void setPointSize(double value)
    {
        KLArbreRevisionMesures::avance();
        m_pointSize = value;
    }
    double separatorWidthFactor() const { return m_separatorWidthFactor; }
    void setSeparatorWidthFactor(double value) { m_separatorWidthFactor = value; }
    bool gras() const { return m_gras; }
    void setGras(bool value)
    {
        KLArbreRevisionMesures::avance();
        m_gras = value;
    }
    bool surDeuxLignes() const { return m_surDeuxLignes; }
    void setSurDeuxLignes(bool value) { m_surDeuxLignes = value; }
    const KLAttributedString &lineOne() const { return m_lineOne; }
    void setLineOne(const KLAttributedString &value) { m_lineOne = value; }
    const KLAttributedString &lineTwo() const { return m_lineTwo; }
    void setLineTwo(const KLAttributedString &value) { m_lineTwo = value; }
    QSizeF sizeLineOne() const { return m_sizeLineOne; }
    void setSizeLineOne(const QSizeF &value) { m_sizeLineOne = value; }
    QSizeF sizeLineTwo() const { return m_sizeLineTwo; }
    void setSizeLineTwo(const QSizeF &value) { m_sizeLineTwo = value; }
    QSizeF sizeChamp() const { return m_sizeChamp; }
    void setSizeChamp(const QSizeF &value) { m_sizeChamp = value; }
    double longueurTexte() const { return m_longueurTexte; }
    void setLongueurTexte(double value) { m_longueurTexte = value; }
    double angleRad() const { return m_angleRad; }
    void setAngleRad(double value) { m_angleRad = value; }

private:
    // The box colour made lighter by the field's factor, when it lies in (0, 1].
    QColor couleurEclaircie(const QColor &couleur) const;

    Texte m_texte;
    bool m_modified = false;
    QString m_originalText;
    int m_typeChamp = eFieldNom;
    std::optional<KLArbreChampAttributs> m_attributs;
    double m_lightenFactor = 1;
    double m_pointSize = 11;
    double m_separatorWidthFactor = 1;
    bool m_gras = false;
    std::shared_ptr<KLArbreCaseContenu> m_caseContenu;
    bool m_surDeuxLignes = false;
    KLAttributedString m_lineOne;
    KLAttributedString m_lineTwo;
    QSizeF m_sizeLineOne;
    QSizeF m_sizeLineTwo;
    QSizeF m_sizeChamp;
    double m_longueurTexte = 0;
    // The last natural size measured, with the text and attributes it was
    // measured for: a box sized again without a change measures nothing.
    struct TailleMesuree {
        Texte texte;
        std::optional<KLArbreChampAttributs> attributs;
        QSizeF taille;
    };
    std::optional<TailleMesuree> m_tailleMesuree;
    double m_angleRad = 0;
};
