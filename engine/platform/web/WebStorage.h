#pragma once

namespace engine::web {

// The data folder (/data) lives in memory and is copied to the browser's
// IndexedDB: once read back before the app starts (pre.js), then after every
// commit of the settings store. One copy runs at a time and is one IndexedDB
// transaction, so a page closed during a copy keeps the copy before it; a
// request while one runs makes one more copy after it. `settled`: nothing is
// left to commit (no write pending, no string still being made), so once this
// copy is in, everything written so far is (Module.tintwellStorage.saved).
void PersistStorage(bool settled);

// How many copies have reached IndexedDB since the page loaded (tests).
int CompletedPersists();

}  // namespace engine::web
