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

// `saved` turns true once a copy made after the store settled (nothing left to
// commit) is in IndexedDB, and false at the next commit.
Module.tintwellStorage = { running: false, again: false, completed: 0, failed: 0,
                           settled: false, saved: false };
Module.tintwellPersist = function (settled) {
  var state = Module.tintwellStorage;
  state.requests = (state.requests || 0) + 1;
  state.settled = !!settled;
  state.saved = false;
  if (state.running) {
    state.again = true;
    return;
  }
  state.running = true;
  var settledAtStart = state.settled;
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
      Module.tintwellPersist(state.settled);
    } else {
      state.saved = !err && settledAtStart;
    }
  });
};

// The work time of the latest frames, in milliseconds (web/bench/).
Module.tintwellFrames = { count: 0, workMs: [] };
Module.tintwellFrameDone = function (ms) {
  var frames = Module.tintwellFrames;
  frames.count++;
  frames.workMs.push(ms);
  if (frames.workMs.length > 600) frames.workMs.shift();
};
