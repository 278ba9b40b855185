#pragma once

// What the pictures of a main window's palettes stand on: the settings with
// the English defaults, the application database with its palette layout,
// the application controller, and the window that owns the palettes.

#include "Application/KLAppController.h"
#include "Application/KLAppControllerServices.h"
#include "Database/Moteur SQL/KLAppSupport.h"
#include "MainDocument/Fenetres/KLMainDocPalettesOwner.h"
#include "Outils/Controls/ComposantPalettes/ListePalettes/Fenetres/KLInstantPaletteTimings.h"
#include "Outils/Plateforme/KLDefaultSettings.h"
#include "Outils/Plateforme/KLUserDefaults.h"

#include <QTemporaryDir>

#include <memory>

class KLScreensDocumentOwner : public KLMainDocPalettesOwner
{
public:
    explicit KLScreensDocumentOwner(MyDocument *document)
        : m_document(document)
    {
    }
    MyDocument *document() const override { return m_document; }

private:
    MyDocument *m_document;
};

// Check connected() before use.
struct KLScreensPaletteApp {
    explicit KLScreensPaletteApp(const QTemporaryDir &root)
        : defaults(root.filePath(QStringLiteral("settings.ini")))
        , support(root.filePath(QStringLiteral("internalDb.sqlite")))
    {
        defaults.registerDefaults(KLDefaultSettings::defaultsForLanguage(QStringLiteral("en")));
        KLAppController::setAppSupport(&support);
        m_connected = support.connectDbPreferencesApplication(false);
        controller = std::make_unique<KLAppController>(services, defaults);
    }
    ~KLScreensPaletteApp()
    {
        controller.reset();
        KLAppController::setAppSupport(nullptr);
    }
    bool connected() const { return m_connected; }

    KLInstantPaletteTimings timings;
    KLUserDefaults defaults;
    KLAppSupport support;
    KLAppControllerServices services;
    std::unique_ptr<KLAppController> controller;

private:
    bool m_connected = false;
};
