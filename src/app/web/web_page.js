// The JavaScript side of the web entry point, linked with --js-library: the size of the page's
// stage (the page's safe area) and the page's own notices (Module.erPage, in web/shell.html).

mergeInto(LibraryManager.library, {
  er_page_width: function () {
    return Module.erPage.stageSize().width;
  },
  er_page_height: function () {
    return Module.erPage.stageSize().height;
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
