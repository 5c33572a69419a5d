#pragma once
// What the login does with the two copies of the save: the server's copy
// wins when another player signed in on this device or when it is newer;
// ours goes up when it is newer; equal versions move nothing.
enum class SaveMerge { Nothing, TakeServer, UploadLocal };

inline SaveMerge DecideSaveMerge(bool otherPlayerSignedIn, int serverVersion, int localVersion) {
    if (otherPlayerSignedIn) return SaveMerge::TakeServer;
    if (serverVersion < localVersion) return SaveMerge::UploadLocal;
    if (localVersion < serverVersion) return SaveMerge::TakeServer;
    return SaveMerge::Nothing;
}
