#include "backend/save_copy/save_copy_persistence.h"

#include "backend/game_backend.h"
#include "economy/save/save_service.h"
#include "platform/economy/record.h"
#include "protocol/backend/storage.h"
#include "shell/services/economy_services.h"

namespace zidu {
namespace {

constexpr std::string_view kLocalFilePath = EconomySaveService::kFileName;

}  // namespace

SaveCopyPersistence::SaveCopyPersistence(const EconomyConfig& config, BackendAccess backend,
                                         std::function<bool()> isDebug)
    : SaveFilePersistence(config.LocalPersistenceFilename),
      switches_(config),
      backend_(std::move(backend)),
      isDebug_(std::move(isDebug)) {}

// Every way ends in the local load, which Load does next, of whatever file is then in place.
Task SaveCopyPersistence::Reconcile() {
    serverCopyKnown_ = false;
    try {
        co_await Compare();
    } catch (const std::exception& error) {
        serverCopyKnown_ = false;
        Debug(fmt::format("LoadLocalFile from exception Load {}", error.what()));
    }
    Debug("LoadLocalFile");
}

Task SaveCopyPersistence::Compare() {
    bool reachable = false;
    if (!switches_.serverNotReachable) {
        co_await IsServerReachable(reachable);
    }
    if (!reachable) {
        Debug("serverNotReachable, Loading LocalFile");
        co_return;
    }
    ServerCopy found = ServerCopy::None;
    if (!switches_.serverNotHasFile) {
        co_await ServerHasFile(found);
    }
    if (found != ServerCopy::Downloaded) {
        Debug("server no has File, Loading LocalFile");
        serverCopyKnown_ = found == ServerCopy::None;
        co_return;
    }
    const int serverVersion = ReadDownloadedServerFileData();
    if (!exists(Engine::Current().dataFolder.Path(kLocalFilePath))) {
        Debug("dosent have local file copy from server and laoding local file");
        serverCopyKnown_ = CopyFile(kServerFilePath, kLocalFilePath);
        co_return;
    }
    ISaveService& saves = EconomyServices::Saves();
    // Without a default: a file without a counter cannot be compared.
    const int localVersion = saves.GetInt(EconomySaveService::kFileVersion);
    if (ChooseCopy(serverVersion, localVersion, switches_) == CopyChoice::KeepLocal) {
        Debug("server is lower, Loading LocalFile");
        // A record that cannot be read makes no newer file.
        economy::Record::FromJson(saves.GetString(SaveKey(key)));
        serverCopyKnown_ = true;
        ++uploads_;
        Run(InTurn(false));
    } else {
        Debug("server is higher, copy from server and laoding local file");
        serverCopyKnown_ = CopyFile(kServerFilePath, kLocalFilePath);
    }
}

void SaveCopyPersistence::Save(std::string_view record) {
    ISaveService& saves = EconomyServices::Saves();
    saves.SetString(SaveKey(key), record);
    // Writes the file with its counter raised; a failure to write throws, and uploads nothing.
    saves.PerformSave();
    ++uploads_;
    Run(InTurn(true));
}

void SaveCopyPersistence::SetAside(std::string_view reason) {
    SaveFilePersistence::SetAside(reason);
    // The server's copy may now be the only whole one.
    serverCopyKnown_ = false;
}

Task SaveCopyPersistence::IsServerReachable(bool& reachable) const {
    reachable = false;
    try {
        co_await EconomyServices::InternetChecker().ForceCheckNowAsync(reachable);
    } catch (const std::exception& error) {
        Log::Warning("Server check or save file download failed: {}", error.what());
        reachable = false;
    }
    if (!reachable) {
        Debug("No internet: the save copy stays as it is");
    }
}

Task SaveCopyPersistence::ServerHasFile(ServerCopy& found) const {
    found = ServerCopy::Unknown;
    const Clock& clock = Engine::Current().clock;
    const Seconds deadline = clock.Now() + kSessionWait;
    const auto signedIn = [this] {
        const BackendClient* client = backend_();
        return client != nullptr && client->session().has_value();
    };
    co_await Until([&] { return signedIn() || clock.Now() > deadline; });
    if (!signedIn()) {
        Log::Warning(
            "ServerHasFile: Timed out or canceled while waiting for the backend client/session.");
        co_return;
    }
    BackendClient& client = *backend_();
    api::StoredObjects answer;
    try {
        co_await Asked(
            client,
            api::ReadStorageObjects{
                {{std::string(kCollection), std::string(kSaveFileKey), client.session()->userId}}},
            answer);
    } catch (const BackendFailure& failure) {
        Log::Warning("ServerHasFile failed: {}", failure.error.message);
        co_return;
    }
    if (answer.objects.empty()) {
        Debug("The player has no save copy on the backend yet");
        found = ServerCopy::None;
        co_return;
    }
    std::string file;
    try {
        const std::string& value = answer.objects.front().value;
        Debug(fmt::format("File In Server {}", value));
        file = UnwrapFile(value);
    } catch (const std::exception& error) {
        // What the server holds is of no use to anyone, so replacing it loses nothing.
        Log::Warning("ServerHasFile failed: {}", error.what());
        found = ServerCopy::None;
        co_return;
    }
    try {
        Engine::Current().dataFolder.Replace(kServerFilePath, file);
        found = ServerCopy::Downloaded;
    } catch (const std::exception& error) {
        Log::Warning("ServerHasFile failed: {}", error.what());
    }
}

int SaveCopyPersistence::ReadDownloadedServerFileData() const {
    try {
        const auto file = Engine::Current().dataFolder.Read(kServerFilePath);
        return file ? FileVersionOf(*file) : 0;
    } catch (const std::exception& error) {
        if (isDebug_()) {
            Log::Warning("Failed to read the backend's save copy: {}", error.what());
        }
        return 0;
    }
}

Task SaveCopyPersistence::UploadDataToServer() {
    BackendClient* client = backend_();
    std::optional<std::string> file;
    try {
        file = Engine::Current().dataFolder.Read(kLocalFilePath);
    } catch (const std::exception& error) {
        Log::Warning("Failed to upload file to the backend: {}", error.what());
    }
    if (client == nullptr || !client->session()) {
        Debug("The backend session is null. Cannot upload.");
    } else if (!file) {
        Debug(fmt::format("Local file not found for upload at path: {}", kLocalFilePath));
    } else {
        try {
            api::StorageAcks acks;
            co_await Asked(*client,
                           api::WriteStorageObjects{{{std::string(kCollection),
                                                      std::string(kSaveFileKey), WrapFile(*file)}}},
                           acks);
            Debug("File uploaded to the backend successfully.");
        } catch (const BackendFailure& failure) {
            Log::Warning("Failed to upload file to the backend: {}", failure.error.message);
        }
    }
}

// Uploads go one at a time, each with the file as it is when its turn comes: two writes at once
// could reach the server in either order, and leave it the older file.
Task SaveCopyPersistence::InTurn(bool afterSave) {
    co_await Until([this] { return !uploading_; });
    uploading_ = true;
    try {
        co_await (afterSave ? SaveInternal() : UploadDataToServer());
    } catch (const std::exception& error) {
        Log::Warning("Failed to upload file to the backend: {}", error.what());
    }
    uploading_ = false;
    --uploads_;
}

// A save counts as done whether or not the upload went through: the file on the device has it.
Task SaveCopyPersistence::SaveInternal() {
    bool reachable = false;
    if (switches_.serverNotReachable) {
        Debug("serverNotReachable");
    } else {
        co_await IsServerReachable(reachable);
    }
    if (reachable && !serverCopyKnown_) {
        co_await LearnServerCopy();
    }
    if (reachable && serverCopyKnown_) {
        co_await UploadDataToServer();
    }
}

Task SaveCopyPersistence::LearnServerCopy() {
    ServerCopy found = ServerCopy::Unknown;
    co_await ServerHasFile(found);
    if (found == ServerCopy::Unknown) {
        co_return;
    }
    const int localVersion = EconomyServices::Saves().GetInt(EconomySaveService::kFileVersion, 0);
    serverCopyKnown_ = MayReplaceServerCopy(
        found == ServerCopy::None ? std::nullopt : std::optional(ReadDownloadedServerFileData()),
        localVersion);
    if (!serverCopyKnown_) {
        Debug("The server's copy is as new as this device's file, which stays on the device.");
    }
}

bool SaveCopyPersistence::CopyFile(std::string_view sourcePath,
                                   std::string_view destinationPath) const {
    const DataFolder& folder = Engine::Current().dataFolder;
    if (!exists(folder.Path(sourcePath))) {
        Debug(fmt::format("[SaveFile.CopyFile] Source file not found: {}", sourcePath));
        return false;
    }
    bool copied = false;
    try {
        folder.Replace(destinationPath, folder.Read(sourcePath).value());
        copied = true;
        Debug(fmt::format("[SaveFile.CopyFile] Successfully copied from {} to {}", sourcePath,
                          destinationPath));
    } catch (const std::exception& error) {
        Log::Error("[SaveFile.CopyFile] Failed to copy from {0} to {1}. Error: {2}", sourcePath,
                   destinationPath, error.what());
    }
    EconomyServices::Saves().Initialize();
    return copied;
}

void SaveCopyPersistence::Debug(std::string_view line) const {
    if (isDebug_()) {
        Log::Info("{}", line);
    }
}

std::unique_ptr<Persistence> MakeSaveCopyPersistence(const EconomyConfig& config) {
    // The service comes after the economy's start-up, and is looked up at each use.
    return std::make_unique<SaveCopyPersistence>(
        config,
        [] {
            GameBackend* service = GameBackend::TryInstance();
            return service != nullptr ? service->client.get() : nullptr;
        },
        [] {
            const GameBackend* service = GameBackend::TryInstance();
            return service != nullptr && service->isDebug;
        });
}

}  // namespace zidu
