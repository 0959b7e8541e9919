// The JavaScript side of the web entry point, linked with --js-library: the page's size and
// the page's own notices (Module.erPage, defined in web/shell.html).

mergeInto(LibraryManager.library, {
  er_page_width: function () {
    return window.innerWidth;
  },
  er_page_height: function () {
    return window.innerHeight;
  },
  // Hands the application to the page's test surface.
  er_page_publish: function (app) {
    Module.erPage.publish(app);
  },
  er_page_started: function () {
    Module.erPage.started();
  },
  er_page_ended: function (why) {
    Module.erPage.ended(UTF8ToString(why));
  },
});
