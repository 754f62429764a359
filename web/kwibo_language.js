// The language the game speaks on the page: Dutch, or English when the
// address asks for it (?lang=en) or the player chose it on an earlier visit.
// A small NL/EN control beside the page's other controls switches: it keeps
// the choice for the next visit and opens the page again in that language.
// The program is told through its command line (--language=), as the
// desktop's is.
'use strict';

(function() {
  var LANGUAGES = ['nl', 'en'];
  var STORED = 'kwibo-language';
  // The page's own words, by element, in each language.
  var WORDS = {
    nl: {fullscreen: 'Volledig scherm', again: 'Opnieuw spelen',
         turn: 'Draai je toestel een kwartslag: dan wordt het spel groter.'},
    en: {fullscreen: 'Full screen', again: 'Play again',
         turn: 'Turn your device sideways to make the game bigger.'},
  };
  var TITLES = {nl: 'Het spel in het Nederlands', en: 'The game in English'};

  function Known(code) {
    code = (code || '').toLowerCase();
    return LANGUAGES.indexOf(code) >= 0 ? code : null;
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
  if (asked) Store(asked);
  var language = asked || Stored() || 'nl';

  Module.arguments = ['--language=' + language];
  document.documentElement.lang = language;
  Object.keys(WORDS[language]).forEach(function(id) {
    var element = document.getElementById(id);
    if (element) element.textContent = WORDS[language][id];
  });

  var controls = document.getElementById('controls');
  if (!controls) return;
  var group = document.createElement('span');
  group.id = 'language';
  group.setAttribute('role', 'group');
  group.setAttribute('aria-label', language === 'en' ? 'Language' : 'Taal');
  group.style.display = 'flex';
  LANGUAGES.forEach(function(code) {
    var button = document.createElement('button');
    button.type = 'button';
    button.textContent = code.toUpperCase();
    button.title = TITLES[code];
    button.lang = code;
    button.setAttribute('aria-pressed', String(code === language));
    if (code === language) {
      // The language in use stands out: its colours turned round.
      button.style.color = '#0000aa';
      button.style.background = '#ff5';
    }
    button.addEventListener('click', function() {
      if (code === language) return;
      Store(code);
      var address = new URL(location.href);
      address.searchParams.set('lang', code);
      location.assign(address.href);
    });
    group.appendChild(button);
  });
  controls.appendChild(group);
})();
