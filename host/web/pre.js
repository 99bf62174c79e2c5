// Runs before the game's main: the saves folder comes back from the browser's storage first,
// and goes back to it after every write of the profile store (the game calls
// Module.vornKeepSaves) and whenever the page is hidden or left.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir("/save");
  FS.mount(IDBFS, {}, "/save");
  addRunDependency("vorn-saves");
  FS.syncfs(true, function (error) {
    if (error) console.warn("vorn: the saves could not be read back: " + error);
    removeRunDependency("vorn-saves");
  });
});

// One copy at a time: writes that come while one runs are taken by one more copy after it.
// `done` is called once the folder as it is now has been kept.
var vornSaves = { copying: false, again: false, waiting: [] };
Module.vornKeepSaves = function (done) {
  if (done) vornSaves.waiting.push(done);
  if (vornSaves.copying) {
    vornSaves.again = true;
    return;
  }
  vornSaves.copying = true;
  vornSaves.again = false;
  var answered = vornSaves.waiting.splice(0);
  FS.syncfs(false, function (error) {
    if (error) console.warn("vorn: the saves could not be kept: " + error);
    vornSaves.copying = false;
    answered.forEach(function (call) { call(error); });
    if (vornSaves.again || vornSaves.waiting.length) Module.vornKeepSaves();
  });
};
window.addEventListener("pagehide", function () { Module.vornKeepSaves(); });
document.addEventListener("visibilitychange", function () {
  if (document.visibilityState === "hidden") Module.vornKeepSaves();
});

