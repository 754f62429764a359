// A finger on a phone's page (a context made with touch), through the
// browser's own touch input (CDP Input.dispatchTouchEvent), in screen pixels.
import {CanvasRect, PagePoint} from './browser.mjs';

export class Finger {
  static async On(page) {
    const finger = new Finger();
    finger.page = page;
    finger.cdp = await page.context().newCDPSession(page);
    return finger;
  }

  async Touch(type, point) {
    await this.cdp.send(
        'Input.dispatchTouchEvent', {type, touchPoints: point ? [{x: point.x, y: point.y}] : []});
  }
  async Point([x, y]) { return PagePoint(await CanvasRect(this.page), x, y); }

  async Down(pixel) { await this.Touch('touchStart', await this.Point(pixel)); }
  async MoveTo(pixel) { await this.Touch('touchMove', await this.Point(pixel)); }
  // Onto a page point, which may lie beside the picture.
  async MoveToPagePoint(point) { await this.Touch('touchMove', point); }
  async Up() { await this.Touch('touchEnd', null); }
  async Tap(pixel) {
    await this.Down(pixel);
    await this.Up();
  }
}
