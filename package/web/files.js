// Run inside the program's module before it starts: the working folder
// (/home/web_user/Kalvor: Zestaw, the lesson texts, Wynik.dat) lives in the
// browser's own storage (IndexedDB), read in before main() and written back
// a moment after the program changes it, and whenever the page is hidden.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  const folder = "/home/web_user/Kalvor";
  FS.mkdirTree(folder);
  FS.mount(IDBFS, {}, folder);
  addRunDependency("kalvor-folder");
  FS.syncfs(true, function () {
    removeRunDependency("kalvor-folder");
  });
  let saving = false;
  let failing = false;  // told once, until a save goes through again
  function save() {
    if (saving)
      return;
    saving = true;
    FS.syncfs(false, function (error) {
      saving = false;
      if (error && !failing) {
        failing = true;
        window.kalvorStorageFailures = (window.kalvorStorageFailures || 0) + 1;
        const full = String(error && (error.name || error)).indexOf("Quota") >= 0 ||
                     String(error).indexOf("quota") >= 0;
        Module.ccall("KalvorStorageFailed", null, ["number"], [full ? 1 : 0]);
      } else if (!error) {
        failing = false;
      }
    });
  }
  // IndexedDB compares the files' times: an unchanged folder costs little.
  setInterval(save, 1000);
  document.addEventListener("visibilitychange", save);
  window.addEventListener("pagehide", save);
});
