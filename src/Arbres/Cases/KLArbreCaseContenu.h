#pragma once

#include <QColor>
#include <QString>

// The content model of a tree box: which texts it shows, in which formats,
// with which font, and how its picture is framed. A plain value.
class KLArbreCaseContenu
{
public:
    int ordreNomPrenoms() const { return m_ordreNomPrenoms; }
    void setOrdreNomPrenoms(int value) { m_ordreNomPrenoms = value; }
    int formatNom() const { return m_formatNom; }
    void setFormatNom(int value) { m_formatNom = value; }
    int formatPrenom() const { return m_formatPrenom; }
    void setFormatPrenom(int value) { m_formatPrenom = value; }
    int formatIntitule() const { return m_formatIntitule; }
    void setFormatIntitule(int value) { m_formatIntitule = value; }
    int formatLieu() const { return m_formatLieu; }
    void setFormatLieu(int value) { m_formatLieu = value; }
    int formatDate() const { return m_formatDate; }
    void setFormatDate(int value) { m_formatDate = value; }
    int positionPhoto() const { return m_positionPhoto; }
    void setPositionPhoto(int value) { m_positionPhoto = value; }
    int typeCadrePhoto() const { return m_typeCadrePhoto; }
    void setTypeCadrePhoto(int value) { m_typeCadrePhoto = value; }
    quint64 alignement() const { return m_alignement; }
    void setAlignement(quint64 value) { m_alignement = value; }
    bool showPrefixe() const { return m_showPrefixe; }
    void setShowPrefixe(bool value) { m_showPrefixe = value; }
    bool showSuffixe() const { return m_showSuffixe; }
    void setShowSuffixe(bool value) { m_showSuffixe = value; }
    bool showSurnom() const { return m_showSurnom; }
    void setShowSurnom(bool value) { m_showSurnom = value; }
    bool showNumero() const { return m_showNumero; }
    void setShowNumero(bool value) { m_showNumero = value; }
    bool showSubdivision() const { return m_showSubdivision; }
    void setShowSubdivision(bool value) { m_showSubdivision = value; }
    bool datesEnGregorien() const { return m_datesEnGregorien; }
    void setDatesEnGregorien(bool value) { m_datesEnGregorien = value; }
    bool hasPhoto() const { return m_hasPhoto; }
    void setHasPhoto(bool value) { m_hasPhoto = value; }
    double tailleRelativePolice() const { return m_tailleRelativePolice; }
    void setTailleRelativePolice(double value) { m_tailleRelativePolice = value; }
    double taillePhoto() const { return m_taillePhoto; }
    void setTaillePhoto(double value) { m_taillePhoto = value; }
    double largeurBordureLignePhoto() const { return m_largeurBordureLignePhoto; }
    void setLargeurBordureLignePhoto(double value) { m_largeurBordureLignePhoto = value; }
    QColor couleurPolice() const { return m_couleurPolice; }
    void setCouleurPolice(const QColor &value) { m_couleurPolice = value; }
    QColor couleurBordureLignePhoto() const { return m_couleurBordureLignePhoto; }
    void setCouleurBordureLignePhoto(const QColor &value) { m_couleurBordureLignePhoto = value; }
    QString nomCaseContenu() const { return m_nomCaseContenu; }
    void setNomCaseContenu(const QString &value) { m_nomCaseContenu = value; }
    QString nomPolice() const { return m_nomPolice; }
    void setNomPolice(const QString &value) { m_nomPolice = value; }
    QString modeleCadrePhoto() const { return m_modeleCadrePhoto; }
    void setModeleCadrePhoto(const QString &value) { m_modeleCadrePhoto = value; }

    friend bool operator==(const KLArbreCaseContenu &, const KLArbreCaseContenu &) = default;

private:
    int m_ordreNomPrenoms = 0;
    int m_formatNom = 0;
    int m_formatPrenom = 0;
    int m_formatIntitule = 0;
    int m_formatLieu = 0;
    int m_formatDate = 0;
    int m_positionPhoto = 0;
    int m_typeCadrePhoto = 0;
    quint64 m_alignement = 0;
    bool m_showPrefixe = false;
    bool m_showSuffixe = false;
    bool m_showSurnom = false;
    bool m_showNumero = false;
    bool m_showSubdivision = false;
    bool m_datesEnGregorien = false;
    bool m_hasPhoto = false;
    double m_tailleRelativePolice = 0;
    double m_taillePhoto = 0;
    double m_largeurBordureLignePhoto = 0;
    QColor m_couleurPolice = Qt::black;
    QColor m_couleurBordureLignePhoto = Qt::black;
    QString m_nomCaseContenu;
    // The box font; DejaVu Sans stands for the themes' typefaces.
    QString m_nomPolice = QStringLiteral("DejaVu Sans");
    QString m_modeleCadrePhoto;
};
