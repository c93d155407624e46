// What the game's C++ asks of its page (platform/web/page.h, http.cpp). Linked with
// --js-library; the page's own part, which runs before the game, is pre.js.
mergeInto(LibraryManager.library, {
  // "status\nbody", or "0\nwhy": a synchronous request, the one kind the game's thread waits for.
  jigsaw_page_http_get__deps: ['$stringToNewUTF8'],
  jigsaw_page_http_get: function (url) {
    var text;
    try {
      var address = new URL(UTF8ToString(url), location.href);
      if (address.protocol !== 'http:' && address.protocol !== 'https:')
        throw new Error('only http and https addresses are asked');
      var request = new XMLHttpRequest();
      request.open('GET', address.href, false);
      request.send();
      text = request.status + '\n' + request.responseText;
    } catch (error) {
      text = '0\n' + (error && error.message ? error.message : String(error));
    }
    return stringToNewUTF8(text);
  },

  // Only http, https and mailto, parsed as the browser parses addresses, in a new tab that
  // cannot reach back to the game's page.
  jigsaw_page_open: function (address) {
    var url;
    try {
      url = new URL(UTF8ToString(address));
    } catch (error) {
      return 0;
    }
    if (url.protocol === 'mailto:') {
      if (url.href.length <= 'mailto:'.length) return 0;
    } else if ((url.protocol !== 'http:' && url.protocol !== 'https:') || !url.host) {
      return 0;
    }
    // With noopener the browser gives no window back, so a blocked tab cannot be told apart.
    window.open(url.href, '_blank', 'noopener,noreferrer');
    return 1;
  },

  jigsaw_page_pick_picture: function () {
    Module.jigsawPage.pickPicture();
  },

  jigsaw_page_offer_picture: function (fileName, png, size, share) {
    var bytes = HEAPU8.slice(png, png + size);
    Module.jigsawPage.offerPicture(UTF8ToString(fileName), bytes, share !== 0);
  },

  jigsaw_page_keep_data: function (request) {
    Module.jigsawPage.keepData(function (problem) {
      Module.ccall('jigsaw_data_kept', null, ['number', 'string'], [request, problem || null]);
    });
  },

  jigsaw_page_script_done: function (id, error) {
    Module.jigsawPage.scriptDone(id, error ? UTF8ToString(error) : null);
  },

  jigsaw_page_closed: function () {
    Module.jigsawPage.closed();
  },
});
