// Runs before the game's main: the saves folder comes back from the browser's storage first,
// and goes back to it whenever the page is hidden or left (the game also sends it after every
// write of its profile store).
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

function vornKeepSaves() {
  if (typeof FS !== "undefined" && FS.syncfs) FS.syncfs(false, function () {});
}
window.addEventListener("pagehide", vornKeepSaves);
document.addEventListener("visibilitychange", function () {
  if (document.visibilityState === "hidden") vornKeepSaves();
});
