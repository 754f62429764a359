// Text mode: the terminal takes the picture's place, with the page's
// controls, and a normal end offers another round.
(() => {
  'use strict';
  const {controls} = Module.kwiboPage;
  const stage = document.getElementById('stage');
  const terminal = document.getElementById('terminal');
  const again = document.getElementById('again');
  again.addEventListener('click', () => location.reload());

  function ShowTerminal() {
    stage.hidden = true;
    terminal.hidden = false;
    controls.Show();
  }

  Object.assign(Module.kwibo, {
    showCanvas: () => {
      terminal.hidden = true;
      stage.hidden = false;
    },
    showTerminal: ShowTerminal,
    printLine: (line, error) => {
      terminal.textContent += line + '\n';
      if (error) console.error(line);
    },
    programEnded: (status) => {
      ShowTerminal();
      // A normal end offers another round; a failure leaves its message alone.
      if (status === 0) again.hidden = false;
    },
  });
})();
