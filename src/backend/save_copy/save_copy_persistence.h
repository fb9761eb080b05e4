#pragma once

#include <functional>
#include <optional>

#include "backend/save_copy/save_copy_rules.h"
#include "economy/save/persistence.h"
#include "platform/backend/backend_client.h"
#include "platform/engine/owner.h"

namespace zidu {

// Keeps the economy record in the save file as SaveFilePersistence does, and a copy of the whole
// file in the player's storage on the server, so that a reinstall on the same device gets it all
// back. At the start the copy with the higher "file-version" wins; after every economy save the
// file is written at once and uploaded.
class SaveCopyPersistence final : public SaveFilePersistence, private Owner {
public:
    // The signed-in client, or null while there is none.
    using BackendAccess = std::function<BackendClient*()>;

    static constexpr std::string_view kServerFilePath = "ES3File-Server.es3";
    static constexpr std::string_view kCollection = "config";
    static constexpr std::string_view kSaveFileKey = "ES3File";
    // How long the start waits for a session before it goes on with the local file.
    static constexpr Seconds kSessionWait = 3s;

    // `isDebug` tells whether to log each step, as the backend service's switch says.
    SaveCopyPersistence(const EconomyConfig& config, BackendAccess backend,
                        std::function<bool()> isDebug);

    Task Reconcile() override;
    void Save(std::string_view record) override;
    void SetAside(std::string_view reason) override;
    bool WritesSaveFile() const override { return true; }

    // Whether an upload is under way or waiting for one.
    bool IsUploading() const { return uploads_ > 0; }

private:
    // What the server holds, as far as one read could tell.
    enum class ServerCopy { None, Downloaded, Unknown };

    // Throws where the copies cannot be compared.
    Task Compare();
    Task IsServerReachable(bool& reachable) const;
    // Writes a copy that it finds to kServerFilePath.
    Task ServerHasFile(ServerCopy& found) const;
    int ReadDownloadedServerFileData() const;
    Task UploadDataToServer();
    // The upload phase of a save, or the start's upload of a newer local file.
    Task InTurn(bool afterSave);
    Task SaveInternal();
    // Settles serverCopyKnown_ after a start that could not compare the copies.
    Task LearnServerCopy();
    // True when the copy is in place; either way the save service reads its file again.
    bool CopyFile(std::string_view sourcePath, std::string_view destinationPath) const;
    void Debug(std::string_view line) const;

    const EconomyConfig switches_;
    const BackendAccess backend_;
    const std::function<bool()> isDebug_;
    // Whether the server is known to hold no copy newer than the local file. Until it is, no upload
    // may replace the copy, which may hold the progress that a fresh start on this device lacks.
    bool serverCopyKnown_ = false;
    int uploads_ = 0;
    bool uploading_ = false;
};

// The shipped game's, on the backend service's client.
std::unique_ptr<Persistence> MakeSaveCopyPersistence(const EconomyConfig& config);

}  // namespace zidu
