/*
 * Opens archives through PhysFS and turns their files into assets. LoadFromFile mounts each bundle
 * at a folder of its own; Files lists that folder and Read picks the asset type from the file
 * name. The asynchronous requests run the same blocking calls, only on a later frame. Unloading
 * ends the mount, while assets already read hold their own contents.
 */
#include "engine/assets/AssetBundle.h"

#include <algorithm>
#include <filesystem>

#include <physfs.h>

#include "engine/assets/AssetBundleManifest.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// Reading the code also clears it, so call this once, before anything else can change the error.
std::string LastPhysfsError() { return PHYSFS_getErrorByCode(PHYSFS_getLastErrorCode()); }

bool EnsurePhysfs() {
  if (PHYSFS_isInit()) return true;
  if (PHYSFS_init(nullptr)) return true;
  Log::Error("AssetBundle: the archive reader did not start: " + LastPhysfsError());
  return false;
}

// Numbers are not reused, and separate folders keep files of the same name in two bundles from
// hiding each other.
std::string NextMountPoint() {
  static int next = 0;
  return "/bundle" + std::to_string(next++);
}

// Adds the regular files below a folder to the vector passed as data, calling itself for
// subfolders. An entry that cannot be examined is skipped so the listing goes on.
PHYSFS_EnumerateCallbackResult CollectFile(void* data, const char* dir, const char* entry) {
  auto* files = static_cast<std::vector<std::string>*>(data);
  std::string path = std::string(dir) + "/" + entry;
  PHYSFS_Stat stat;
  if (!PHYSFS_stat(path.c_str(), &stat)) return PHYSFS_ENUM_OK;
  if (stat.filetype == PHYSFS_FILETYPE_DIRECTORY)
    PHYSFS_enumerate(path.c_str(), CollectFile, data);
  else if (stat.filetype == PHYSFS_FILETYPE_REGULAR)
    files->push_back(path);
  return PHYSFS_ENUM_OK;
}

bool ReadWhole(const std::string& file, std::string& out) {
  PHYSFS_File* handle = PHYSFS_openRead(file.c_str());
  if (!handle) return false;
  PHYSFS_sint64 length = PHYSFS_fileLength(handle);
  bool ok = length >= 0;
  if (ok) {
    out.resize(static_cast<size_t>(length));
    // A short read counts as failure and leaves partial contents in out; an empty file succeeds
    // with an empty string.
    ok = PHYSFS_readBytes(handle, out.data(), static_cast<PHYSFS_uint64>(length)) == length;
  }
  // Closed on failure too, because PhysFS refuses to unmount an archive that still has open files.
  PHYSFS_close(handle);
  return ok;
}

}  // namespace

AssetBundle::CreateRequest::CreateRequest(std::string path) : path_(std::move(path)), madeInFrame_(Time::frameCount) {}

bool AssetBundle::CreateRequest::isDone() {
  if (done_) return true;
  // A request made in frame 10 answers false throughout that frame and loads when asked in frame
  // 11 or later. done_ is set even for a failed open, so it is not retried.
  if (Time::frameCount <= madeInFrame_) return false;
  bundle_ = LoadFromFile(path_);
  done_ = true;
  return true;
}

AssetBundle::LoadRequest::LoadRequest(std::shared_ptr<AssetBundle> bundle)
    : bundle_(std::move(bundle)), madeInFrame_(Time::frameCount) {}

bool AssetBundle::LoadRequest::isDone() {
  if (done_) return true;
  if (Time::frameCount <= madeInFrame_) return false;
  // The request shares ownership of the bundle, so the bundle still exists here; if it was
  // unloaded meanwhile, the list is empty.
  assets_ = bundle_->LoadAllAssets();
  done_ = true;
  return true;
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& path) {
  if (!EnsurePhysfs()) return nullptr;
  if (!std::filesystem::exists(path)) {
    Log::Error("AssetBundle: no bundle at " + path);
    return nullptr;
  }
  // The reader keeps one mount per file; a second open of the same file would share, and close, it.
  if (PHYSFS_getMountPoint(path.c_str())) {
    Log::Error("AssetBundle: " + path + " is already open");
    return nullptr;
  }
  std::string mountPoint = NextMountPoint();
  if (!PHYSFS_mount(path.c_str(), mountPoint.c_str(), 1)) {
    Log::Error("AssetBundle: " + path + " is not a readable bundle: " + LastPhysfsError());
    return nullptr;
  }
  // The constructor is private, so make_shared cannot reach it.
  return std::shared_ptr<AssetBundle>(new AssetBundle(path, mountPoint));
}

std::shared_ptr<AssetBundle::CreateRequest> AssetBundle::LoadFromFileAsync(const std::string& path) {
  return std::make_shared<CreateRequest>(path);
}

AssetBundle::AssetBundle(std::string path, std::string mountPoint)
    : path_(std::move(path)),
      name_(std::filesystem::path(path_).filename().string()),
      mountPoint_(std::move(mountPoint)) {}

AssetBundle::~AssetBundle() { Unload(); }

void AssetBundle::Unload() {
  // Makes the destructor harmless after an explicit Unload: unmounting goes by path and could
  // otherwise close a newer bundle opened from the same file.
  if (!open_) return;
  open_ = false;
  PHYSFS_unmount(path_.c_str());
}

std::vector<std::string> AssetBundle::Files() const {
  std::vector<std::string> files;
  if (open_) PHYSFS_enumerate(mountPoint_.c_str(), CollectFile, &files);
  // Sorting by path makes the load order, and which of two equally named assets LoadAsset finds,
  // independent of the archive's own order.
  std::sort(files.begin(), files.end());
  return files;
}

std::shared_ptr<Asset> AssetBundle::Read(const std::string& file) const {
  std::string contents;
  if (!ReadWhole(file, contents)) {
    Log::Error("AssetBundle: " + file + " in " + name_ + " is unreadable: " + LastPhysfsError());
    return nullptr;
  }
  // Only the last extension goes: "a/level.1.txt" becomes "level.1".
  std::string assetName = std::filesystem::path(file).stem().string();
  if (assetName == AssetBundleManifest::kAssetName) return std::make_shared<AssetBundleManifest>(contents);
  return std::make_shared<TextAsset>(assetName, std::move(contents));
}

std::vector<std::shared_ptr<Asset>> AssetBundle::LoadAllAssets() const {
  std::vector<std::shared_ptr<Asset>> assets;
  for (const std::string& file : Files())
    if (auto asset = Read(file)) assets.push_back(std::move(asset));
  return assets;
}

std::shared_ptr<AssetBundle::LoadRequest> AssetBundle::LoadAllAssetsAsync() {
  // Needs the bundle to be held by a shared_ptr, which LoadFromFile ensures.
  return std::make_shared<LoadRequest>(shared_from_this());
}

std::shared_ptr<Asset> AssetBundle::LoadAsset(const std::string& assetName) const {
  for (const std::string& file : Files())
    if (std::filesystem::path(file).stem().string() == assetName) return Read(file);
  return nullptr;
}

}  // namespace engine
