// The page's own part of the game, run before the game's runtime starts (--pre-js): the data
// folder kept in the browser's storage, one tab at a time, the language, the back button, the
// file input, downloads and sharing, the pictures fetched after the start, and window.jigsaw
// for tests. library.js holds the calls the C++ makes into it.
Module.jigsawPage = (function () {
  'use strict';
  var page = {};
  var lockName = 'jigsaw-puzzle-store';
  var dataFolder = '/data';
  var lost = false;
  var keeping = Promise.resolve();
  var scripts = new Map();
  var nextScript = 0;
  var started = false;
  var whenStarted = [];

  function overlay(text, button, action) {
    var box = document.getElementById('notice');
    box.querySelector('p').textContent = text;
    var knob = box.querySelector('button');
    knob.hidden = !button;
    knob.textContent = button || '';
    knob.onclick = action || null;
    box.hidden = false;
  }

  // The player's words for a storage that fails, as the game's save notice shows them.
  function storageWords(error) {
    if (!error) return '';
    var name = error.name || (error.target && error.target.error && error.target.error.name) || '';
    if (name === 'QuotaExceededError') return "the browser's storage for this game is full";
    return 'the browser does not keep the data of this page' + (name ? ' (' + name + ')' : '');
  }

  // One tab plays at a time: the store is one file, and two tabs writing it in turn would each
  // undo the other. Another tab's game is offered to be moved here.
  function holdStore(take) {
    if (navigator.locks) {
      return new Promise(function (resolve) {
        navigator.locks.request(lockName, take ? { steal: true } : { ifAvailable: true },
          function (lock) {
            resolve(!!lock);
            // Held for as long as the page lives.
            return lock ? new Promise(function () {}) : null;
          }).catch(function () { stoppedHere(); });
      });
    }
    // Where there are no locks (a page not served securely), the tabs ask each other.
    return new Promise(function (resolve) {
      var channel = new BroadcastChannel(lockName);
      var answered = false;
      channel.onmessage = function (event) {
        if (event.data === 'here') answered = true;
      };
      channel.postMessage(take ? 'leave' : 'anyone');
      setTimeout(function () {
        if (answered && !take) {
          channel.close();
          resolve(false);
          return;
        }
        channel.onmessage = function (event) {
          if (event.data === 'anyone') channel.postMessage('here');
          if (event.data === 'leave') stoppedHere();
        };
        resolve(true);
      }, 300);
    });
  }

  function stoppedHere() {
    if (lost) return;
    lost = true;
    if (Module.pauseMainLoop) Module.pauseMainLoop();
    overlay('The game was opened in another tab.', 'Play here', function () { location.reload(); });
  }

  function loadData(done) {
    try {
      FS.mkdir(dataFolder);
      FS.mount(IDBFS, {}, dataFolder);
    } catch (error) {
      done(storageWords(error));
      return;
    }
    FS.syncfs(true, function (error) { done(storageWords(error)); });
  }

  // What the browser says the player reads, as the game's LANGUAGE: "de-AT" is "de_AT".
  function languages() {
    var list = navigator.languages && navigator.languages.length ? navigator.languages
      : [navigator.language || 'en'];
    return list.map(function (tag) { return String(tag).replace('-', '_'); }).join(':');
  }

  page.prepare = function () {
    ENV.JIGSAW_ASSETS = '/assets';
    ENV.LANGUAGE = languages();
    addRunDependency('jigsaw-store');
    holdStore(false).then(function (held) {
      if (held) return held;
      return new Promise(function (resolve) {
        overlay('The game is already open in another tab.', 'Play here', function () {
          document.getElementById('notice').hidden = true;
          holdStore(true).then(resolve);
        });
      });
    }).then(function () {
      loadData(function (problem) {
        if (problem) ENV.JIGSAW_STORAGE_PROBLEM = problem;
        removeRunDependency('jigsaw-store');
      });
    });
    if (navigator.storage && navigator.storage.persist) navigator.storage.persist();
  };

  page.keepData = function (done) {
    if (lost) {
      done('the game is open in another tab');
      return;
    }
    keeping = keeping.then(function () {
      return new Promise(function (resolve) {
        FS.syncfs(false, function (error) {
          done(storageWords(error));
          resolve();
        });
      });
    });
  };

  page.pickPicture = function () {
    var input = document.getElementById('picture');
    input.value = '';
    input.onchange = function () {
      var file = input.files && input.files[0];
      if (!file) return;
      file.arrayBuffer().then(function (buffer) {
        var name = '/tmp/picked-' + Date.now() + (/\.png$/i.test(file.name) ? '.png' : '.jpg');
        FS.writeFile(name, new Uint8Array(buffer));
        Module.ccall('jigsaw_picked', null, ['string'], [name]);
      });
    };
    input.click();
  };

  page.offerPicture = function (fileName, bytes, share) {
    var file = new File([bytes], fileName, { type: 'image/png' });
    if (share && navigator.canShare && navigator.canShare({ files: [file] })) {
      navigator.share({ files: [file], title: document.title }).catch(function () {});
      return;
    }
    var link = document.createElement('a');
    link.href = URL.createObjectURL(file);
    link.download = fileName;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function () { URL.revokeObjectURL(link.href); }, 60000);
  };

  page.scriptDone = function (id, error) {
    var waiting = scripts.get(id);
    if (!waiting) return;
    scripts.delete(id);
    if (error) waiting.reject(new Error(error));
    else waiting.resolve();
  };

  page.closed = function () {
    overlay('The game is closed.', 'Play again', function () { location.reload(); });
  };

  // The backdrops and the played set's full pictures come after the start, one at a time, into
  // the places the game looks for them when each is first drawn.
  function fetchLater() {
    fetch('later.json').then(function (answer) { return answer.ok ? answer.json() : []; })
      .then(function (files) {
        return files.reduce(function (before, file) {
          return before.then(function () {
            return fetch('assets/' + file).then(function (answer) {
              if (!answer.ok) return null;
              return answer.arrayBuffer().then(function (buffer) {
                var place = '/assets/' + file;
                FS.mkdirTree(place.slice(0, place.lastIndexOf('/')));
                FS.writeFile(place + '.part', new Uint8Array(buffer));
                FS.rename(place + '.part', place);
              });
            }).catch(function () {});
          });
        }, Promise.resolve());
      }).catch(function () {});
  }

  page.started = function () {
    started = true;
    whenStarted.forEach(function (resolve) { resolve(); });
    history.replaceState({ jigsaw: 'page' }, '');
    history.pushState({ jigsaw: 'game' }, '');
    window.addEventListener('popstate', function () {
      // The back button is the game's back key; the page stays.
      history.pushState({ jigsaw: 'game' }, '');
      Module.ccall('jigsaw_back', null, [], []);
    });
    document.addEventListener('visibilitychange', function () {
      if (document.visibilityState === 'hidden') Module.ccall('jigsaw_hidden', null, [], []);
    });
    window.addEventListener('pagehide', function () { Module.ccall('jigsaw_hidden', null, [], []); });
    setTimeout(fetchLater, 1000);
  };

  // For tests: the scenes as the desktop's dump writes them, and script lines as --script takes
  // them, run between frames; the promise settles when they have run.
  window.jigsaw = {
    ready: function () {
      return new Promise(function (resolve) {
        if (started) resolve(); else whenStarted.push(resolve);
      });
    },
    dump: function () {
      var pointer = Module.ccall('jigsaw_dump', 'number', [], []);
      var text = UTF8ToString(pointer);
      Module._free(pointer);
      return text;
    },
    run: function (lines) {
      var id = ++nextScript;
      return new Promise(function (resolve, reject) {
        scripts.set(id, { resolve: resolve, reject: reject });
        Module.ccall('jigsaw_run', null, ['number', 'string'], [id, String(lines)]);
      });
    },
    // Settles once everything the game has written is in the browser's storage.
    kept: function () {
      Module.ccall('jigsaw_hidden', null, [], []);
      function settle(chain) {
        return chain.then(function () { return chain === keeping ? null : settle(keeping); });
      }
      return settle(keeping);
    },
  };

  return page;
})();

Module.preRun = (Module.preRun || []).concat([Module.jigsawPage.prepare]);
Module.postRun = (Module.postRun || []).concat([Module.jigsawPage.started]);
if ('serviceWorker' in navigator && window.isSecureContext) {
  window.addEventListener('load', function () {
    navigator.serviceWorker.register('service_worker.js').catch(function () {});
  });
}
