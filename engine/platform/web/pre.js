// Runs before the app starts: the data folder in memory, read back from the
// browser's IndexedDB, and the copy the other way that every store commit asks
// for (WebStorage.h).
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('tintwell-storage');
  FS.syncfs(true, function (err) {
    if (err) console.error('Tintwell Paint: the saved pictures could not be read back: ' + err);
    removeRunDependency('tintwell-storage');
  });
});

Module.tintwellStorage = { running: false, again: false, completed: 0, failed: 0 };
Module.tintwellPersist = function () {
  var state = Module.tintwellStorage;
  if (state.running) {
    state.again = true;
    return;
  }
  state.running = true;
  FS.syncfs(false, function (err) {
    state.running = false;
    if (err) {
      state.failed++;
      console.error('Tintwell Paint: the pictures could not be kept in this browser: ' + err);
    } else {
      state.completed++;
    }
    if (state.again) {
      state.again = false;
      Module.tintwellPersist();
    }
  });
};
