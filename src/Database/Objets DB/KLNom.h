#pragma once

#include "Database/Objets DB/KLRecordAttachments.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

class MyDocument;

// One entry of the surname dictionary of a family file, the counterpart of
// one row of "Noms". A surname may begin with a particle ("de ", "van der ",
// "d'"…) that is split off for sorting and display; two surnames are the same
// entry when their sort forms agree.
class KLNom : public KLAttachedRecord<KLNote::kTypeNoteNom, true>
{
public:
    KLNom();
    explicit KLNom(MyDocument *document);
    // The entry of the identifier, loaded when the identifier is above 0.
    KLNom(qint64 codeID, MyDocument *document);

    void reset();
    void loadNom(qint64 codeID);
    // Normalises the surname, computes its sort and search forms, writes the
    // row (no undo: surnames have none) and gives every bearer the new sort
    // form, in one transaction.
    KLResult<void> saveNom();

    // The fixed particle list, compound particles before the shorter ones
    // that begin them.
    static const QStringList &listeParticules();

    // Splits the surname into particle and bare name (particule, nomSeul).
    void separeNomParticule();
    QString nomSeul();
    const QString &particule() const { return m_particule; }
    // Sort form: the bare name folded, a tab, the bare name in upper case,
    // and a tab and the particle when there is one.
    QString sortedString();
    // Search form: the key form of the surname.
    QString searchString() const;
    // Display form in the letter case of the settings ("KLPrefsCaseNom"),
    // with the case exceptions of the application; as stored when the user
    // fixed the written form. The entry that stands for a missing surname
    // shows the text of "KLLOC_SANS_NOM" in the language the program runs
    // in, whichever language it was stored in.
    QString strNomAvecParticule(bool avecParticule);
    QString strNom() { return strNomAvecParticule(true); }
    QString strNomSansParticule() { return strNomAvecParticule(false); }
    // The display form of a bare name of this entry, without splitting the
    // surname again (a tree-chart person keeps the split it was archived
    // with): the letter case and exceptions of strNomAvecParticule, or the
    // bare name as given when the user fixed the written form.
    QString strNomSeulWithCase(const QString &nomSeul) const;
    // Runs of spaces collapsed (ends kept); an empty surname becomes the
    // text of "KLLOC_SANS_NOM".
    void controleNom();
    // The form a surname is saved and looked up in: controleNom, the ends
    // trimmed, and a surname left empty by the trimming given the text of
    // "KLLOC_SANS_NOM" too.
    void normaliseNom();
    // The texts a missing surname may be stored as: that of "KLLOC_SANS_NOM"
    // in each language of the program, as a file keeps the one of the
    // language it was written in. They are no one's name: lookups take any
    // of them for the one entry of a missing surname, exports write none.
    static const QStringList &textesSansNom();
    static bool isTexteSansNom(const QString &text) { return textesSansNom().contains(text); }
    bool isSansNom() const { return isTexteSansNom(m_nom); }
    // The text, or the default surname ("KLLOC_NOM_PAR_DEFAUT") when it is blank.
    static QString checkNomVide(const QString &text);
    // Orders two surname texts by their sort forms (particles last).
    static int particuleNomLocalizedCompare(const QString &nom, const QString &other);

    bool isVariante() const { return m_rattachement != 0 && m_rattachement != codeID(); }
    bool isPrincipal() const { return m_rattachement == codeID(); }
    QString description() const { return QStringLiteral("\nNom : %1\n").arg(m_nom); }

    // Tree-chart archives keep the four texts of the last split, and the
    // mark of a spelling the user fixed when it is set.
    QVariantMap encodeWithCoder() const;
    static KLNom initWithCoder(const QVariantMap &archive);

    const QString &nom() const { return m_nom; }
    void setNom(const QString &value) { m_nom = value; }
    const QString &nomTri() const { return m_nomTri; }
    void setNomTri(const QString &value) { m_nomTri = value; }
    const QString &nomUCD() const { return m_nomUCD; }
    void setNomUCD(const QString &value) { m_nomUCD = value; }
    qint64 rattachement() const { return m_rattachement; }
    void setRattachement(qint64 value) { m_rattachement = value; }
    bool uppercaseByUser() const { return m_uppercaseByUser; }
    void setUppercaseByUser(bool value) { m_uppercaseByUser = value; }

    // Bound fields of the surname entry window.
    const QString &bindNom() const { return m_bindNom.shown; }
    void setBindNom(const QString &text);
    const QString &bindNomSave() const { return m_bindNom.saved; }
    // A changed surname is saved (its bearers follow) and announced.
    KLResult<void> setBindNomSave(const QString &text);
    bool bindUppercaseByUser() const { return m_bindUppercaseByUser.shown; }
    void setBindUppercaseByUser(bool value);
    bool bindUppercaseByUserSave() const { return m_uppercaseByUser; }
    KLResult<void> setBindUppercaseByUserSave(bool value);

protected:
    LoadTest loadTest() const override { return LoadTest::Positive; }
    void loadRecord(qint64 codeID) override { loadNom(codeID); }
    KLResult<void> saveRecord(bool withUndo) override;
    BoundSave boundSave() const override { return BoundSave::WithoutUndo; }

private:
    QString m_nom;
    QString m_nomTri;
    QString m_nomUCD;
    qint64 m_rattachement = 0;
    bool m_uppercaseByUser = false;
    QString m_particule;
    QString m_nomSeul;
    KLBoundField<QString> m_bindNom;
    KLBoundField<bool> m_bindUppercaseByUser;
};
