#pragma once
// 即时结果 (the result shown before Enter), kept across runs in a small
// settings file of its own in the user's configuration folder, so that the
// state file keeps its format.
namespace lz {

// On unless the user turned it off.
bool livePreviewSetting();
void storeLivePreviewSetting(bool on);

}  // namespace lz
