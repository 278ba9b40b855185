#pragma once

#include "MainDocument/SaisieParente/Fenetres/KLSaisieParenteSubsystemFactory.h"

// The subsystem factory of the program with the media strip in every host
// of a record's media: the family core, the person and union entry, the
// grouped entry, the event panel and the quick entries.
class KLMediasSubsystemFactory : public KLSaisieParenteSubsystemFactory
{
public:
    std::unique_ptr<KLMediaViewerInterface> createMediaViewer(
        MyDocument &document, int typeViewer, QObject *host) override;
    std::unique_ptr<KLMediaViewerInterface> createMediaViewerInModalWindow(
        MyDocument &document, int typeViewer, QObject *host) override;
};
