#include "Outils/Commun/GraphiquesStats/Fenetres/KLWordCloudTextField.h"

KLWordCloudTextField::KLWordCloudTextField(QWidget *parent)
    : QLabel(parent)
{
    // The text is always rich text that we build, with the words escaped.
    setTextFormat(Qt::RichText);
    setWordWrap(true);
    setTextInteractionFlags(Qt::NoTextInteraction);
}

void KLWordCloudTextField::setArrayDicoMots(const QList<KLWordCloudMot> &mots)
{
    m_cloud.setArrayDicoMots(mots);
    setText(m_cloud.html());
}
