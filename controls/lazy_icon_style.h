#pragma once

namespace lz {

// Makes the application's style hand out the menu bar's overflow-arrow icon
// unread until it is first drawn. Reading it at once probes every installed
// image format plugin (and libjpeg) while the window is still being built,
// which delays the first paint for an icon that is seldom seen.
void deferMenuBarOverflowIcon();

}  // namespace lz
