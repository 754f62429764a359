// The language the game speaks on the page: the first of the game's languages
// (Module.kwiboPage.languages, which the build writes from the program's own
// list), or another when the address asks for it (?lang=en) or the player
// chose it on an earlier visit. A button per language beside the page's other
// controls switches: it keeps the choice for the next visit and opens the page
// again in that language. The program is told through its command line
// (--language=), as the desktop's is; the page's language, its summary and
// the name of its picture follow.
(() => {
  'use strict';
  const {languages} = Module.kwiboPage;
  const kStored = 'kwibo-language';

  function Known(code) {
    const lower = (code || '').toLowerCase();
    return languages.find((language) => language.code === lower) || null;
  }

  // Storage a browser refuses (private windows, blocked cookies) keeps nothing.
  function Stored() {
    try {
      return Known(localStorage.getItem(kStored));
    } catch (error) {
      return null;
    }
  }
  function Store(code) {
    try {
      localStorage.setItem(kStored, code);
    } catch (error) {
      // Then the address alone says it.
    }
  }

  const asked = Known(new URLSearchParams(location.search).get('lang'));
  if (asked) Store(asked.code);
  const language = asked || Stored() || languages[0];

  Module.arguments = ['--language=' + language.code];
  document.documentElement.lang = language.code;
  document.querySelector('meta[name=description]').content = language.description;
  document.getElementById('picture').setAttribute('aria-label', language.picture);
  Object.keys(language.words).forEach((id) => {
    const element = document.getElementById(id);
    if (element) element.textContent = language.words[id];
  });

  const controls = document.getElementById('controls');
  if (!controls) return;
  const group = document.createElement('span');
  group.id = 'language';
  group.setAttribute('role', 'group');
  group.setAttribute('aria-label', language.languages);
  group.style.display = 'flex';
  languages.forEach((offered) => {
    const button = document.createElement('button');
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
    button.addEventListener('click', () => {
      if (offered === language) return;
      Store(offered.code);
      const address = new URL(location.href);
      address.searchParams.set('lang', offered.code);
      location.assign(address.href);
    });
    group.appendChild(button);
  });
  controls.appendChild(group);
})();
