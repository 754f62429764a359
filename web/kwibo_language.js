// The language the game speaks on the page: the first of the game's
// languages (kwiboLanguages, which the build writes from the program's own
// list), or another when the address asks for it (?lang=en) or the player
// chose it on an earlier visit. A small control beside the page's other
// controls, a button per language, switches: it keeps the choice for the next
// visit and opens the page again in that language. The program is told
// through its command line (--language=), as the desktop's is.
'use strict';

(function() {
  var STORED = 'kwibo-language';

  function Known(code) {
    code = (code || '').toLowerCase();
    for (var i = 0; i < kwiboLanguages.length; ++i) {
      if (kwiboLanguages[i].code === code) return kwiboLanguages[i];
    }
    return null;
  }

  // Storage a browser refuses (private windows, blocked cookies) keeps nothing.
  function Stored() {
    try {
      return Known(localStorage.getItem(STORED));
    } catch (error) {
      return null;
    }
  }
  function Store(code) {
    try {
      localStorage.setItem(STORED, code);
    } catch (error) {
      // Then the address alone says it.
    }
  }

  var asked = Known(new URLSearchParams(location.search).get('lang'));
  if (asked) Store(asked.code);
  var language = asked || Stored() || kwiboLanguages[0];

  Module.arguments = ['--language=' + language.code];
  document.documentElement.lang = language.code;
  Object.keys(language.words).forEach(function(id) {
    var element = document.getElementById(id);
    if (element) element.textContent = language.words[id];
  });

  var controls = document.getElementById('controls');
  if (!controls) return;
  var group = document.createElement('span');
  group.id = 'language';
  group.setAttribute('role', 'group');
  group.setAttribute('aria-label', language.languages);
  group.style.display = 'flex';
  kwiboLanguages.forEach(function(offered) {
    var button = document.createElement('button');
    button.type = 'button';
    button.textContent = offered.code.toUpperCase();
    button.title = offered.title;
    button.lang = offered.code;
    button.setAttribute('aria-pressed', String(offered === language));
    if (offered === language) {
      // The language in use stands out: its colours turned round.
      button.style.color = '#0000aa';
      button.style.background = '#ff5';
    }
    button.addEventListener('click', function() {
      if (offered === language) return;
      Store(offered.code);
      var address = new URL(location.href);
      address.searchParams.set('lang', offered.code);
      location.assign(address.href);
    });
    group.appendChild(button);
  });
  controls.appendChild(group);
})();
