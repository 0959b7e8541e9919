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

  // The page's life: hidden (visibilitychange or pagehide) and shown again.
  er_page_listen__deps: ['$dynCall'],
  er_page_listen: function (hidden, shown, self) {
    const onHidden = () => dynCall('vi', hidden, [self]);
    const onShown = () => dynCall('vi', shown, [self]);
    const listeners = {
      visibilitychange: () => (document.visibilityState === 'hidden' ? onHidden() : onShown()),
      pagehide: onHidden,
      pageshow: (event) => {
        if (event.persisted) onShown();
      },
    };
    Module.erPageListeners = Module.erPageListeners || new Map();
    Module.erPageListeners.set(self, listeners);
    document.addEventListener('visibilitychange', listeners.visibilitychange);
    window.addEventListener('pagehide', listeners.pagehide);
    window.addEventListener('pageshow', listeners.pageshow);
  },
  er_page_unlisten: function (self) {
    const listeners = Module.erPageListeners && Module.erPageListeners.get(self);
    if (!listeners) return;
    document.removeEventListener('visibilitychange', listeners.visibilitychange);
    window.removeEventListener('pagehide', listeners.pagehide);
    window.removeEventListener('pageshow', listeners.pageshow);
    Module.erPageListeners.delete(self);
  },
  er_page_hidden: function () {
    return document.visibilityState === 'hidden' ? 1 : 0;
  },

  // A folder kept in IndexedDB: loaded once at mount, written back after every change. One
  // write runs at a time; a change made meanwhile is written right after it.
  er_storage_mount__deps: ['$FS', '$IDBFS'],
  er_storage_mount: function (folder) {
    const path = UTF8ToString(folder);
    const state = (Module.erStorage = { ready: false, writing: false, again: false });
    try {
      FS.mount(IDBFS, {}, path);
    } catch (error) {
      console.error('storage: cannot keep ' + path + ' in IndexedDB: ' + error);
      state.ready = true;
      return;
    }
    FS.syncfs(true, (error) => {
      if (error) console.error('storage: cannot load ' + path + ' from IndexedDB: ' + error);
      state.ready = true;
    });
  },
  er_storage_ready: function () {
    return Module.erStorage && Module.erStorage.ready ? 1 : 0;
  },
  er_storage_persist__deps: ['$FS'],
  er_storage_persist: function () {
    const state = Module.erStorage;
    if (!state || !state.ready) return;
    if (state.writing) {
      state.again = true;
      return;
    }
    const write = () => {
      state.writing = true;
      state.again = false;
      FS.syncfs(false, (error) => {
        if (error) console.error('storage: cannot write to IndexedDB: ' + error);
        state.writing = false;
        if (state.again) write();
      });
    };
    write();
  },

  // Addresses open in a new tab that gets no handle on the game's page.
  er_open_address: function (url) {
    window.open(UTF8ToString(url), '_blank', 'noopener');
  },
});
