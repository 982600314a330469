// Before the game starts: its stored progress (SDL's user folder, /libsdl) is
// read back from the browser's IndexedDB; after each write the game asks for
// it to be put there again (persistUserData in engine/platform/Paths.cpp).
Module.preRun = [].concat(Module.preRun || []);
Module.preRun.unshift(function () {
  FS.mkdir("/libsdl");
  FS.mount(IDBFS, {}, "/libsdl");
  addRunDependency("stored-progress");
  FS.syncfs(true, function (error) {
    if (error) err("the stored progress could not be read: " + error);
    removeRunDependency("stored-progress");
  });
});

// One copy to the browser's storage at a time; writes meanwhile get one more after it.
Module.wfPersist = (function () {
  let busy = false, again = false;
  function done(error) {
    if (error) err("the progress could not be stored: " + error);
    if (again) {
      again = false;
      FS.syncfs(false, done);
    } else {
      busy = false;
    }
  }
  return function () {
    if (busy) {
      again = true;
      return;
    }
    busy = true;
    FS.syncfs(false, done);
  };
})();
