#pragma once
// What the login does with the two copies of the save: the server's copy
// wins when another player signed in on this device, when ours is only a
// stand-in for an unreadable one, or when it is newer; ours goes up when it
// is newer; equal versions move nothing. A server copy that is empty or not a
// readable player record never replaces a readable local one: ours goes up
// instead, and with no readable copy on either side the player starts afresh.
enum class SaveMerge { Nothing, TakeServer, UploadLocal, StartAfresh };

struct SaveCopies {
    bool otherPlayerSignedIn = false;
    int serverVersion = 0;
    bool serverReadable = true;
    int localVersion = 0;
    bool localReadable = true;  // false while the local save is a stand-in
};

inline SaveMerge DecideSaveMerge(const SaveCopies& c) {
    const bool localCounts = c.localReadable && !c.otherPlayerSignedIn;
    if (!c.serverReadable) return localCounts ? SaveMerge::UploadLocal : SaveMerge::StartAfresh;
    if (!localCounts) return SaveMerge::TakeServer;
    if (c.serverVersion < c.localVersion) return SaveMerge::UploadLocal;
    if (c.localVersion < c.serverVersion) return SaveMerge::TakeServer;
    return SaveMerge::Nothing;
}

inline const char* SaveMergeName(SaveMerge m) {
    switch (m) {
        case SaveMerge::TakeServer:
            return "take server";
        case SaveMerge::UploadLocal:
            return "upload local";
        case SaveMerge::StartAfresh:
            return "start afresh";
        case SaveMerge::Nothing:
            break;
    }
    return "nothing";
}
