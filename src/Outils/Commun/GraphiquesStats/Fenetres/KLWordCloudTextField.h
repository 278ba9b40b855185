#pragma once

#include "Outils/Commun/GraphiquesStats/KLWordCloudText.h"

#include <QLabel>

// A label that shows a list of words as a word cloud (see KLWordCloudText):
// each word sized and coloured by its number of occurrences, separated by
// grey bullets, wrapped over as many lines as the label's width needs.
class KLWordCloudTextField : public QLabel
{
    Q_OBJECT
public:
    explicit KLWordCloudTextField(QWidget *parent = nullptr);

    // Stores the words and shows them.
    void setArrayDicoMots(const QList<KLWordCloudMot> &mots);
    const QList<KLWordCloudMot> &arrayDicoMots() const { return m_cloud.arrayDicoMots(); }

    // The styled text shown.
    const KLAttributedString &attributedStringValue() const { return m_cloud.attributedText(); }

private:
    KLWordCloudText m_cloud;
};
