#pragma once

#include "Database/Objets DB/KLRecordAttachments.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <functional>

#include <optional>

class MyDocument;

// One media file of a family file, the counterpart of one row of "Medias".
//
// The record names the file that the user chose (the outside file, at
// originalFilePath) and the package's own copy of it, "Media/#<CodeID>/
// <fileName>" in the family-file package. An image that decodes is kept as
// a JPEG of at most 2560 pixels when that is smaller than the outside file;
// any other file (a document, a sound, a PSD or RAW file the program cannot
// decode, a damaged picture) is copied byte for byte under its own name. The
// outside file is never moved, changed or deleted.
//
// Every name taken from the database is reduced to its base name, and the
// package copy is written and removed only inside the media's own folder
// (KLMediaFiles).
class KLMedia : public KLAttachedRecord<KLNote::kTypeNoteMedia, false>
{
public:
    // Longer side and JPEG quality (0 to 1) of the package copy of an image
    // and of the stored thumbnail.
    static constexpr double kPackageImageSize = 2560;
    static constexpr double kPackageImageCompression = 0.5;
    static constexpr double kThumbnailSize = 320;
    static constexpr double kThumbnailCompression = 0.4;

    KLMedia();
    // A new, empty media of the document.
    explicit KLMedia(MyDocument *document);
    // The media of the identifier, loaded when it is not 0.
    KLMedia(qint64 codeID, MyDocument *document);
    // The media of a file: the one whose recorded path is the path, loaded,
    // or a new one for it, saved with undo (its package copy made).
    static KLResult<KLMedia> initWithFilePath(const QString &path, MyDocument *document);

    void reset();
    void loadMedia(qint64 codeID);

    // Saves the media after computing its file name, search forms and date
    // sort value, then makes its package copy and thumbnail when they are
    // missing. A new media gets its identifier.
    KLResult<void> saveMedia();
    KLResult<void> saveMediaWithUndo();
    // The save of an undo: puts the row back even when it was deleted.
    KLResult<void> restoreMediaWithUndo();

    // --- File kinds (by the extension of fileName, in lower case) --------------
    bool isImage() const;
    bool isAudio() const;
    bool isVideo() const;
    static bool isImageExtension(const QString &extension);
    static bool isAudioExtension(const QString &extension);
    static bool isVideoExtension(const QString &extension);
    // Any of the three kinds.
    static bool isMediaExtension(const QString &extension);

    // At least one link with an owner uses the media.
    bool isUsed() const;

    // --- The package copy -------------------------------------------------------
    // "<package>/Media/#<codeID>" and that folder with the file name.
    QString folderPathInPackage() const;
    QString filePathInPackage() const;
    bool mediaExists() const;
    // Makes the package copy from the outside file (or from the image given)
    // when there is none. True when a copy is there afterwards.
    bool createMediaInPackageWithImage(const QImage &image = QImage());
    // Takes a new or changed outside file: when the path or the file's
    // modification stamp differs from what is recorded, the new file is put
    // in the package in place of the old copy and the media is saved with
    // undo. False when nothing changed: no file at the path, the same file
    // unchanged, the package copy itself, or a copy that failed (the old copy
    // is then kept).
    bool updateMediaWithFilePath(const QString &path);
    // Replaces the media's file by another: as updateMediaWithFilePath, and a
    // media already recorded for that path is merged into this one (its
    // links move here, one link per owner, its note is appended to this
    // one's, and it is deleted), all in one transaction. Announces the
    // change. False, with nothing changed, when no file is at the path or
    // when the merge or the file's update fails.
    static bool replaceMedia(KLMedia &media, const QString &path);
    // Asks for the replacing file ("KLLOC_MEDIA_CHOISIR_FICHIER_POUR_REMPLACER");
    // the chosen path (empty when cancelled), after replacing when asked.
    static QString replaceMediaWithOpenPanel(KLMedia &media, bool andSave);

    // --- Files prepared off the GUI thread (a folder import) ----------------
    // What a new media of an outside file writes into the package: the name
    // of its copy, the copy's bytes (empty: the file is copied as it is) and
    // the thumbnail (empty: none is stored).
    struct PreparedFile {
        QString path;
        QString fileName;
        QByteArray packageData;
        QByteArray thumbnail;
    };
    // Reads the file and decodes an image once, on any thread (no document
    // is touched): the same copy and thumbnail the save would make.
    static PreparedFile prepareFile(const QString &path);
    // Saves this as a new media of the prepared file with undo, then writes
    // its package copy and its thumbnail. Without installing, the copy is
    // left to installPreparedFile (on any thread) and then to
    // finishPreparedFile.
    KLResult<void> saveNewMediaWithUndo(const PreparedFile &prepared, bool install = true);
    // Writes the prepared copy into the media's folder of the package.
    static bool installPreparedFile(
        const QString &packagePath, qint64 codeID, const QString &fileName, const PreparedFile &prepared);
    // After installPreparedFile: a copy that could not be written is made the
    // ordinary way.
    void finishPreparedFile(bool installed);

    // Sets the original path from a path written in a GEDCOM file: an
    // existing file's path as it is, else the path rewritten with "/"
    // separators ("C:\Photos\a.jpg" gives "/C/Photos/a.jpg").
    void AddPathFromGedcom(const QString &path);

    // --- Names shown -----------------------------------------------------------
    // The outside file's name without extension, with the package copy's
    // extension appended when asked and it is not "jpg".
    QString nomAffichageAvecExtension(bool avecExtension);
    // The same name from a stored path and a file name, without a record.
    static QString nomAffichage(const QString &originalFilePath, const QString &fileName, bool avecExtension);
    QString fileNameWithoutExtension() const;
    QString fileNameWithNotFind();
    QString strNomDate() const;
    QString strMediaResume() const { return fileNameWithoutExtension(); }
    QString strMediaResumePath() const;
    // The name with extension, then the date and the note's text, each on a
    // line of its own when there is one.
    QString strTooltipComplet();
    void _makeFileNameUCD();
    void _makeFilePathUCD();

    // A text for logs: the package copy's path.
    QString description() const;

    // Asks the user to confirm the deletion ("KLLOC_REMOVE_MEDIA_MESS");
    // `confirmed` gets the answer.
    void confirmationSuppression(std::function<void(bool)> confirmed) const;

    // --- Bound fields -----------------------------------------------------------
    bool bPrive() const { return m_prive; }
    void setBPrive(bool value) { m_prive = value; }
    bool bPriveSave() const { return m_prive; }
    KLResult<void> setBPriveSave(bool value);
    QString bDate() const;
    void setBDate(const QString &typed);
    QString bDateSave() const { return bDate(); }
    KLResult<void> setBDateSave(const QString &typed);

    // --- Images (thumbnail, full image, scaled copies) --------------------------
    // JPEG bytes of the image scaled to fit the longer side (never enlarged),
    // at the quality (0 to 1); nothing when no image can be made.
    static std::optional<QByteArray> createCompressedPicture(
        const QImage &image, double maxSize, double compression);
    // The stored thumbnail of an image media (made from the package copy the
    // first time); a file-type picture or the not-found picture otherwise.
    QImage vignette();
    QImage vignetteWithSize(qint64 size);
    QImage fullImage();
    // A picture held for a media that is not in the package (a book cover).
    void setFullImage(const QImage &image) { m_fullImage = image; }
    QImage fullImageWithSize(qint64 size);
    static QImage _resizeImage(const QImage &image, qint64 size);
    QImage imageWithSize(qint64 size, bool withHightQuality);
    // Makes the thumbnail again.
    QImage replaceVignette();
    // An image whose package copy exists or whose thumbnail is stored.
    bool isPrintable();
    // Removes the stored thumbnail and forgets the cached images.
    void deleteVignette();
    static QImage notFoundImage();
    static QImage iconForExtension(const QString &extension);
    // Forgets the cached images (the data access calls it with the stored
    // thumbnail's removal).
    void clearCachedImages();

    // --- Columns ----------------------------------------------------------------
    const QString &dateModifFile() const { return m_dateModifFile; }
    void setDateModifFile(const QString &value) { m_dateModifFile = value; }
    const QString &dateGed() const { return m_dateGed; }
    void setDateGed(const QString &value) { m_dateGed = value; }
    double dateTri() const { return m_dateTri; }
    void setDateTri(double value) { m_dateTri = value; }
    qint64 mediaIntegre() const { return m_mediaIntegre; }
    void setMediaIntegre(qint64 value) { m_mediaIntegre = value; }
    const QString &originalFilePath() const { return m_originalFilePath; }
    void setOriginalFilePath(const QString &value) { m_originalFilePath = value; }
    const QString &filePathUCD() const { return m_filePathUCD; }
    void setFilePathUCD(const QString &value) { m_filePathUCD = value; }
    const QString &fileName() const { return m_fileName; }
    void setFileName(const QString &value) { m_fileName = value; }
    const QString &fileNameUCD() const { return m_fileNameUCD; }
    void setFileNameUCD(const QString &value) { m_fileNameUCD = value; }
    bool prive() const { return m_prive; }
    void setPrive(bool value) { m_prive = value; }
    const QString &codeGUID() const { return m_codeGUID; }
    void setCodeGUID(const QString &value) { m_codeGUID = value; }

    // The modification stamp of a file as it is stored ("yyyy-MM-dd
    // HH:mm:ss +0000", universal time); empty when the file cannot be read.
    static QString modificationStampOfFile(const QString &path);

protected:
    LoadTest loadTest() const override { return LoadTest::NonZero; }
    void loadRecord(qint64 codeID) override { loadMedia(codeID); }
    KLResult<void> saveRecord(bool withUndo) override;
    BoundSave boundSave() const override { return BoundSave::WithoutUndo; }

private:
    KLResult<void> save(bool withUndo, SaveMode mode);
    // The package name of the outside file: its base name with the
    // characters file systems refuse replaced, and "jpg" as extension for
    // an image that decodes (a PDF keeps its own).
    QString packageFileNameFor(const QString &path) const;
    // Puts the outside file (or the image) in the package under fileName.
    bool writePackageCopy(const QString &source, const QImage &image);
    QString packagePath() const;

    QString m_dateModifFile;
    QString m_dateGed;
    double m_dateTri = 0;
    qint64 m_mediaIntegre = 0;
    QString m_originalFilePath;
    QString m_filePathUCD;
    QString m_fileName;
    QString m_fileNameUCD;
    bool m_prive = false;
    QString m_codeGUID;
    QImage m_vignette;
    QImage m_fullImage;
};
