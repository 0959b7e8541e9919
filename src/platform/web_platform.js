// The JavaScript side of the browser's platform layer (web_*.cpp), linked with --js-library.
// Callbacks into the game are a function pointer and the object it belongs to.

mergeInto(LibraryManager.library, {
  // Network: navigator.onLine and the window's online and offline events.
  er_network_listen__deps: ['$dynCall'],
  er_network_listen: function (callback, self) {
    const listener = () => dynCall('vi', callback, [self]);
    Module.erNetworkListeners = Module.erNetworkListeners || new Map();
    Module.erNetworkListeners.set(self, listener);
    window.addEventListener('online', listener);
    window.addEventListener('offline', listener);
  },
  er_network_unlisten: function (self) {
    const listener = Module.erNetworkListeners && Module.erNetworkListeners.get(self);
    if (!listener) return;
    window.removeEventListener('online', listener);
    window.removeEventListener('offline', listener);
    Module.erNetworkListeners.delete(self);
  },
  er_network_online: function () {
    return navigator.onLine ? 1 : 0;
  },

  // The page's life: in front while it is visible and the page does not cover the game
  // (Module.erPage.covered, told by the window's event 'escape-room-cover'); hidden
  // (visibilitychange, pagehide) or covered, it is in the background.
  $erPageInFront: function () {
    const covered = Module.erPage && Module.erPage.covered;
    return document.visibilityState !== 'hidden' && !covered;
  },
  er_page_listen__deps: ['$dynCall', '$erPageInFront'],
  er_page_listen: function (hidden, shown, self) {
    const onHidden = () => dynCall('vi', hidden, [self]);
    const onShown = () => dynCall('vi', shown, [self]);
    const changed = () => (erPageInFront() ? onShown() : onHidden());
    const listeners = {
      visibilitychange: changed,
      cover: changed,
      pagehide: onHidden,
      pageshow: (event) => {
        if (event.persisted) changed();
      },
    };
    Module.erPageListeners = Module.erPageListeners || new Map();
    Module.erPageListeners.set(self, listeners);
    document.addEventListener('visibilitychange', listeners.visibilitychange);
    window.addEventListener('escape-room-cover', listeners.cover);
    window.addEventListener('pagehide', listeners.pagehide);
    window.addEventListener('pageshow', listeners.pageshow);
  },
  er_page_unlisten: function (self) {
    const listeners = Module.erPageListeners && Module.erPageListeners.get(self);
    if (!listeners) return;
    document.removeEventListener('visibilitychange', listeners.visibilitychange);
    window.removeEventListener('escape-room-cover', listeners.cover);
    window.removeEventListener('pagehide', listeners.pagehide);
    window.removeEventListener('pageshow', listeners.pageshow);
    Module.erPageListeners.delete(self);
  },
  er_page_hidden__deps: ['$erPageInFront'],
  er_page_hidden: function () {
    return erPageInFront() ? 0 : 1;
  },

  // A folder kept in IndexedDB: loaded once at mount, written back after every change. The
  // write is one transaction whose requests are all made before this returns, so that a write
  // started as the page is left (pagehide) is not lost with the page: IndexedDB finishes it.
  er_storage_mount__deps: ['$FS', '$IDBFS'],
  er_storage_mount: function (folder) {
    const path = UTF8ToString(folder);
    const state = (Module.erStorage = { ready: false, mount: null, stored: [] });
    try {
      state.mount = FS.mount(IDBFS, {}, path).mount;
    } catch (error) {
      console.error('storage: cannot keep ' + path + ' in IndexedDB: ' + error);
      state.ready = true;
      return;
    }
    FS.syncfs(true, (error) => {
      if (error) console.error('storage: cannot load ' + path + ' from IndexedDB: ' + error);
      IDBFS.getLocalSet(state.mount, (listError, local) => {
        if (!listError) state.stored = Object.keys(local.entries);
      });
      state.ready = true;
    });
  },
  er_storage_ready: function () {
    return Module.erStorage && Module.erStorage.ready ? 1 : 0;
  },
  er_storage_persist__deps: ['$FS', '$IDBFS'],
  er_storage_persist: function () {
    const state = Module.erStorage;
    if (!state || !state.ready || !state.mount) return;
    const failed = (error) => console.error('storage: cannot write to IndexedDB: ' + error);
    IDBFS.getDB(state.mount.mountpoint, (dbError, db) => {
      if (dbError) return failed(dbError);
      IDBFS.getLocalSet(state.mount, (listError, local) => {
        if (listError) return failed(listError);
        let transaction;
        try {
          transaction = db.transaction([IDBFS.DB_STORE_NAME], 'readwrite');
        } catch (error) {
          return failed(error);
        }
        transaction.onerror = (event) => {
          failed(transaction.error);
          event.preventDefault();
        };
        const files = transaction.objectStore(IDBFS.DB_STORE_NAME);
        const now = Object.keys(local.entries);
        for (const path of now) {
          IDBFS.loadLocalEntry(path, (error, entry) => {
            if (error) return failed(error);
            files.put(entry, path);
          });
        }
        for (const path of state.stored) {
          if (!(path in local.entries)) files.delete(path);
        }
        state.stored = now;
        // Committed now rather than when the page next idles, which a closing page never does.
        if (transaction.commit) transaction.commit();
      });
    });
  },

  // Addresses open in a new tab that gets no handle on the game's page.
  er_open_address: function (url) {
    window.open(UTF8ToString(url), '_blank', 'noopener');
  },
});
