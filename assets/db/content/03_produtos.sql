-- Products of Vezozi Nutrição. qt_kcal_ml is the energy density in kcal per mL; qt_prot_ml is the
-- protein in grams per 100 mL. Each section is an HTML fragment; the description's picture names a
-- file of images_site/produtos. Rows with fg_ativo 'N' are discontinued and never shown.

-- Nutrivez Standard 1.0
INSERT INTO tbProduto (cd_produto, nm_produto, qt_kcal_ml, qt_prot_ml, qt_ml_total, nm_imagem, cd_categoria, fg_ativo,
                       dc_produto, dc_indicacao, dc_conservacao, dc_info_nutri, dc_modo_uso) VALUES (
    101, 'Nutrivez Standard 1.0', 1.0, 3.8, 1000, 'nutrivez_standard_10.jpg', 1730, 'S',
    '<p><img src="nutrivez_standard_10.jpg" align="right" hspace="10" vspace="10" width="150" alt="Nutrivez Standard 1.0" /><b>Nutrivez Standard 1.0</b></p>
<p>Fórmula polimérica, normocalórica e normoproteica, nutricionalmente completa, para uso exclusivo por sonda em sistema fechado.</p>
<ul>
<li>Proteína do leite (caseinato e proteína do soro) de alto valor biológico.</li>
<li>Mistura de óleos vegetais com TCM.</li>
<li>Isenta de lactose, sacarose e glúten.</li>
<li>Osmolalidade próxima à fisiológica.</li>
</ul>
<p>Apresentação: bolsa de 1000 mL em sistema fechado, com conector para equipo de nutrição enteral.</p>
<p>Fabricado por Vezozi Nutrição.</p>',
    '<p>Indicado para:</p>
<ul>
<li>Pacientes com trato gastrointestinal funcionante que não alcançam as necessidades pela via oral.</li>
<li>Manutenção do estado nutricional em internações prolongadas.</li>
<li>Transição da nutrição parenteral para a enteral.</li>
<li>Terapia nutricional domiciliar de longa duração.</li>
</ul>
<p>Uso adulto, exclusivamente por sonda, sob prescrição de nutricionista ou médico. Não utilizar por via parenteral.</p>',
    '<p>Conservar a bolsa fechada em temperatura ambiente (15 °C a 30 °C), ao abrigo da luz e da umidade. Não congelar.</p>
<p>Depois de conectada ao equipo, a bolsa pode permanecer em infusão por até 24 horas em temperatura ambiente. Descartar o conteúdo restante após esse prazo; não reconectar uma bolsa desconectada.</p>',
    '<table border="1" cellpadding="4" cellspacing="0">
<tr><th>Nutriente</th><th>100 mL</th></tr>
<tr><td>Valor energético (kcal)</td><td align="right">100</td></tr>
<tr><td>Carboidratos (g)</td><td align="right">13,6</td></tr>
<tr><td>Proteínas (g)</td><td align="right">3,8</td></tr>
<tr><td>Gorduras totais (g)</td><td align="right">3,4</td></tr>
<tr><td>Gorduras saturadas (g)</td><td align="right">0,8</td></tr>
<tr><td>Fibras alimentares (g)</td><td align="right">0,0</td></tr>
<tr><td>Sódio (mg)</td><td align="right">90</td></tr>
<tr><td>Potássio (mg)</td><td align="right">140</td></tr>
<tr><td>Cálcio (mg)</td><td align="right">80</td></tr>
<tr><td>Fósforo (mg)</td><td align="right">70</td></tr>
<tr><td>Água livre (mL)</td><td align="right">83</td></tr>
</table>
<p>Distribuição calórica: proteínas 15%, carboidratos 54%, lipídios 31%. Densidade energética: 1,0 kcal/mL. Osmolalidade: 290 mOsm/kg de água.</p>',
    '<ol>
<li>Higienize as mãos e a bancada. Agite bem a bolsa antes de usar.</li>
<li>Retire o lacre do conector e encaixe o equipo de nutrição enteral, sem tocar nas partes estéreis.</li>
<li>Preencha o equipo, conecte-o à sonda e programe a bomba de infusão na velocidade prescrita (mL/h).</li>
<li>Lave a sonda com 20 mL a 30 mL de água filtrada a cada 4 horas e antes e depois de cada medicamento.</li>
</ol>
<p>Volume diário e velocidade de infusão conforme a prescrição do nutricionista ou médico.</p>');

-- Nutrivez Standard 1.2
INSERT INTO tbProduto (cd_produto, nm_produto, qt_kcal_ml, qt_prot_ml, qt_ml_total, nm_imagem, cd_categoria, fg_ativo,
                       dc_produto, dc_indicacao, dc_conservacao, dc_info_nutri, dc_modo_uso) VALUES (
    102, 'Nutrivez Standard 1.2', 1.2, 4.8, 1000, 'nutrivez_standard_12.jpg', 1730, 'S',
    '<p><img src="nutrivez_standard_12.jpg" align="right" hspace="10" vspace="10" width="150" alt="Nutrivez Standard 1.2" /><b>Nutrivez Standard 1.2</b></p>
<p>Fórmula polimérica levemente hipercalórica e normoproteica, nutricionalmente completa, em sistema fechado para uso por sonda.</p>
<ul>
<li>Densidade de 1,2 kcal/mL para menor volume diário.</li>
<li>Proteína do leite de alto valor biológico.</li>
<li>Isenta de lactose, sacarose e glúten.</li>
</ul>
<p>Apresentação: bolsa de 1000 mL em sistema fechado, com conector para equipo de nutrição enteral.</p>
<p>Fabricado por Vezozi Nutrição.</p>',
    '<p>Indicado para:</p>
<ul>
<li>Pacientes com necessidades energéticas aumentadas e tolerância a volumes moderados.</li>
<li>Manutenção do estado nutricional em pacientes acamados.</li>
<li>Terapia nutricional domiciliar.</li>
</ul>
<p>Uso adulto, exclusivamente por sonda, sob prescrição de nutricionista ou médico. Não utilizar por via parenteral.</p>',
    '<p>Conservar a bolsa fechada em temperatura ambiente (15 °C a 30 °C), ao abrigo da luz e da umidade. Não congelar.</p>
<p>Depois de conectada ao equipo, a bolsa pode permanecer em infusão por até 24 horas em temperatura ambiente. Descartar o conteúdo restante após esse prazo; não reconectar uma bolsa desconectada.</p>',
    '<table border="1" cellpadding="4" cellspacing="0">
<tr><th>Nutriente</th><th>100 mL</th></tr>
<tr><td>Valor energético (kcal)</td><td align="right">120</td></tr>
<tr><td>Carboidratos (g)</td><td align="right">16,2</td></tr>
<tr><td>Proteínas (g)</td><td align="right">4,8</td></tr>
<tr><td>Gorduras totais (g)</td><td align="right">4,0</td></tr>
<tr><td>Gorduras saturadas (g)</td><td align="right">1,0</td></tr>
<tr><td>Fibras alimentares (g)</td><td align="right">0,0</td></tr>
<tr><td>Sódio (mg)</td><td align="right">90</td></tr>
<tr><td>Potássio (mg)</td><td align="right">140</td></tr>
<tr><td>Cálcio (mg)</td><td align="right">80</td></tr>
<tr><td>Fósforo (mg)</td><td align="right">70</td></tr>
<tr><td>Água livre (mL)</td><td align="right">83</td></tr>
</table>
<p>Distribuição calórica: proteínas 16%, carboidratos 54%, lipídios 30%. Densidade energética: 1,2 kcal/mL. Osmolalidade: 330 mOsm/kg de água.</p>',
    '<ol>
<li>Higienize as mãos e a bancada. Agite bem a bolsa antes de usar.</li>
<li>Retire o lacre do conector e encaixe o equipo de nutrição enteral, sem tocar nas partes estéreis.</li>
<li>Preencha o equipo, conecte-o à sonda e programe a bomba de infusão na velocidade prescrita (mL/h).</li>
<li>Lave a sonda com 20 mL a 30 mL de água filtrada a cada 4 horas e antes e depois de cada medicamento.</li>
</ol>
<p>Volume diário e velocidade de infusão conforme a prescrição do nutricionista ou médico.</p>');

-- Nutrivez Energy 1.5
INSERT INTO tbProduto (cd_produto, nm_produto, qt_kcal_ml, qt_prot_ml, qt_ml_total, nm_imagem, cd_categoria, fg_ativo,
                       dc_produto, dc_indicacao, dc_conservacao, dc_info_nutri, dc_modo_uso) VALUES (
    103, 'Nutrivez Energy 1.5', 1.5, 6.0, 1000, 'nutrivez_energy_15.jpg', 1731, 'S',
    '<p><img src="nutrivez_energy_15.jpg" align="right" hspace="10" vspace="10" width="150" alt="Nutrivez Energy 1.5" /><b>Nutrivez Energy 1.5</b></p>
<p>Fórmula polimérica hipercalórica, nutricionalmente completa, indicada quando é preciso ofertar mais energia em menor volume.</p>
<ul>
<li>1,5 kcal/mL.</li>
<li>Perfil lipídico com ácidos graxos monoinsaturados.</li>
<li>Isenta de lactose e glúten.</li>
</ul>
<p>Apresentação: bolsa de 1000 mL em sistema fechado, com conector para equipo de nutrição enteral.</p>
<p>Fabricado por Vezozi Nutrição.</p>',
    '<p>Indicado para:</p>
<ul>
<li>Desnutrição ou risco nutricional com necessidade energética elevada.</li>
<li>Pacientes com restrição de volume.</li>
<li>Hipermetabolismo moderado.</li>
</ul>
<p>Uso adulto, exclusivamente por sonda, sob prescrição de nutricionista ou médico. Não utilizar por via parenteral.</p>',
    '<p>Conservar a bolsa fechada em temperatura ambiente (15 °C a 30 °C), ao abrigo da luz e da umidade. Não congelar.</p>
<p>Depois de conectada ao equipo, a bolsa pode permanecer em infusão por até 24 horas em temperatura ambiente. Descartar o conteúdo restante após esse prazo; não reconectar uma bolsa desconectada.</p>',
    '<table border="1" cellpadding="4" cellspacing="0">
<tr><th>Nutriente</th><th>100 mL</th></tr>
<tr><td>Valor energético (kcal)</td><td align="right">150</td></tr>
<tr><td>Carboidratos (g)</td><td align="right">18,5</td></tr>
<tr><td>Proteínas (g)</td><td align="right">6,0</td></tr>
<tr><td>Gorduras totais (g)</td><td align="right">5,8</td></tr>
<tr><td>Gorduras saturadas (g)</td><td align="right">1,4</td></tr>
<tr><td>Fibras alimentares (g)</td><td align="right">0,0</td></tr>
<tr><td>Sódio (mg)</td><td align="right">90</td></tr>
<tr><td>Potássio (mg)</td><td align="right">140</td></tr>
<tr><td>Cálcio (mg)</td><td align="right">80</td></tr>
<tr><td>Fósforo (mg)</td><td align="right">70</td></tr>
<tr><td>Água livre (mL)</td><td align="right">77</td></tr>
</table>
<p>Distribuição calórica: proteínas 16%, carboidratos 49%, lipídios 35%. Densidade energética: 1,5 kcal/mL. Osmolalidade: 420 mOsm/kg de água.</p>',
    '<ol>
<li>Higienize as mãos e a bancada. Agite bem a bolsa antes de usar.</li>
<li>Retire o lacre do conector e encaixe o equipo de nutrição enteral, sem tocar nas partes estéreis.</li>
<li>Preencha o equipo, conecte-o à sonda e programe a bomba de infusão na velocidade prescrita (mL/h).</li>
<li>Lave a sonda com 20 mL a 30 mL de água filtrada a cada 4 horas e antes e depois de cada medicamento.</li>
</ol>
<p>Volume diário e velocidade de infusão conforme a prescrição do nutricionista ou médico.</p>');

-- Nutrivez Fibra 1.0
INSERT INTO tbProduto (cd_produto, nm_produto, qt_kcal_ml, qt_prot_ml, qt_ml_total, nm_imagem, cd_categoria, fg_ativo,
                       dc_produto, dc_indicacao, dc_conservacao, dc_info_nutri, dc_modo_uso) VALUES (
    104, 'Nutrivez Fibra 1.0', 1.0, 4.0, 1000, 'nutrivez_fibra_10.jpg', 1732, 'S',
    '<p><img src="nutrivez_fibra_10.jpg" align="right" hspace="10" vspace="10" width="150" alt="Nutrivez Fibra 1.0" /><b>Nutrivez Fibra 1.0</b></p>
<p>Fórmula polimérica normocalórica com mistura de fibras solúveis e insolúveis, para uso por sonda em sistema fechado.</p>
<ul>
<li>1,5 g de fibras por 100 mL (FOS, inulina, goma guar parcialmente hidrolisada e fibra de soja).</li>
<li>Contribui para a regularidade do trânsito intestinal.</li>
<li>Isenta de lactose e glúten.</li>
</ul>
<p>Apresentação: bolsa de 1000 mL em sistema fechado, com conector para equipo de nutrição enteral.</p>
<p>Fabricado por Vezozi Nutrição.</p>',
    '<p>Indicado para:</p>
<ul>
<li>Terapia nutricional enteral de longa duração.</li>
<li>Pacientes com constipação ou diarreia associada à dieta enteral.</li>
<li>Manutenção da microbiota intestinal em pacientes estáveis.</li>
</ul>
<p>Uso adulto, exclusivamente por sonda, sob prescrição de nutricionista ou médico. Não utilizar por via parenteral.</p>',
    '<p>Conservar a bolsa fechada em temperatura ambiente (15 °C a 30 °C), ao abrigo da luz e da umidade. Não congelar.</p>
<p>Depois de conectada ao equipo, a bolsa pode permanecer em infusão por até 24 horas em temperatura ambiente. Descartar o conteúdo restante após esse prazo; não reconectar uma bolsa desconectada.</p>',
    '<table border="1" cellpadding="4" cellspacing="0">
<tr><th>Nutriente</th><th>100 mL</th></tr>
<tr><td>Valor energético (kcal)</td><td align="right">100</td></tr>
<tr><td>Carboidratos (g)</td><td align="right">12,6</td></tr>
<tr><td>Proteínas (g)</td><td align="right">4,0</td></tr>
<tr><td>Gorduras totais (g)</td><td align="right">3,4</td></tr>
<tr><td>Gorduras saturadas (g)</td><td align="right">0,8</td></tr>
<tr><td>Fibras alimentares (g)</td><td align="right">1,5</td></tr>
<tr><td>Sódio (mg)</td><td align="right">90</td></tr>
<tr><td>Potássio (mg)</td><td align="right">140</td></tr>
<tr><td>Cálcio (mg)</td><td align="right">80</td></tr>
<tr><td>Fósforo (mg)</td><td align="right">70</td></tr>
<tr><td>Água livre (mL)</td><td align="right">83</td></tr>
</table>
<p>Distribuição calórica: proteínas 16%, carboidratos 50%, lipídios 31%. Densidade energética: 1,0 kcal/mL. Osmolalidade: 300 mOsm/kg de água.</p>',
    '<ol>
<li>Higienize as mãos e a bancada. Agite bem a bolsa antes de usar.</li>
<li>Retire o lacre do conector e encaixe o equipo de nutrição enteral, sem tocar nas partes estéreis.</li>
<li>Preencha o equipo, conecte-o à sonda e programe a bomba de infusão na velocidade prescrita (mL/h).</li>
<li>Lave a sonda com 20 mL a 30 mL de água filtrada a cada 4 horas e antes e depois de cada medicamento.</li>
</ol>
<p>Volume diário e velocidade de infusão conforme a prescrição do nutricionista ou médico.</p>');

-- Nutrivez Fibra 1.3
INSERT INTO tbProduto (cd_produto, nm_produto, qt_kcal_ml, qt_prot_ml, qt_ml_total, nm_imagem, cd_categoria, fg_ativo,
                       dc_produto, dc_indicacao, dc_conservacao, dc_info_nutri, dc_modo_uso) VALUES (
    105, 'Nutrivez Fibra 1.3', 1.3, 5.2, 1000, 'nutrivez_fibra_13.jpg', 1732, 'S',
    '<p><img src="nutrivez_fibra_13.jpg" align="right" hspace="10" vspace="10" width="150" alt="Nutrivez Fibra 1.3" /><b>Nutrivez Fibra 1.3</b></p>
<p>Fórmula polimérica hipercalórica com mix de fibras, que alia oferta energética moderadamente elevada ao cuidado com o trânsito intestinal.</p>
<ul>
<li>1,3 kcal/mL e 1,8 g de fibras por 100 mL.</li>
<li>Proteína do leite e da soja.</li>
<li>Isenta de lactose e glúten.</li>
</ul>
<p>Apresentação: bolsa de 1000 mL em sistema fechado, com conector para equipo de nutrição enteral.</p>
<p>Fabricado por Vezozi Nutrição.</p>',
    '<p>Indicado para:</p>
<ul>
<li>Pacientes em terapia enteral prolongada com necessidade energética aumentada.</li>
<li>Idosos institucionalizados com constipação.</li>
<li>Reabilitação após internação.</li>
</ul>
<p>Uso adulto, exclusivamente por sonda, sob prescrição de nutricionista ou médico. Não utilizar por via parenteral.</p>',
    '<p>Conservar a bolsa fechada em temperatura ambiente (15 °C a 30 °C), ao abrigo da luz e da umidade. Não congelar.</p>
<p>Depois de conectada ao equipo, a bolsa pode permanecer em infusão por até 24 horas em temperatura ambiente. Descartar o conteúdo restante após esse prazo; não reconectar uma bolsa desconectada.</p>',
    '<table border="1" cellpadding="4" cellspacing="0">
<tr><th>Nutriente</th><th>100 mL</th></tr>
<tr><td>Valor energético (kcal)</td><td align="right">130</td></tr>
<tr><td>Carboidratos (g)</td><td align="right">16,7</td></tr>
<tr><td>Proteínas (g)</td><td align="right">5,2</td></tr>
<tr><td>Gorduras totais (g)</td><td align="right">4,3</td></tr>
<tr><td>Gorduras saturadas (g)</td><td align="right">1,1</td></tr>
<tr><td>Fibras alimentares (g)</td><td align="right">1,8</td></tr>
<tr><td>Sódio (mg)</td><td align="right">90</td></tr>
<tr><td>Potássio (mg)</td><td align="right">140</td></tr>
<tr><td>Cálcio (mg)</td><td align="right">80</td></tr>
<tr><td>Fósforo (mg)</td><td align="right">70</td></tr>
<tr><td>Água livre (mL)</td><td align="right">73</td></tr>
</table>
<p>Distribuição calórica: proteínas 16%, carboidratos 51%, lipídios 30%. Densidade energética: 1,3 kcal/mL. Osmolalidade: 360 mOsm/kg de água.</p>',
    '<ol>
<li>Higienize as mãos e a bancada. Agite bem a bolsa antes de usar.</li>
<li>Retire o lacre do conector e encaixe o equipo de nutrição enteral, sem tocar nas partes estéreis.</li>
<li>Preencha o equipo, conecte-o à sonda e programe a bomba de infusão na velocidade prescrita (mL/h).</li>
<li>Lave a sonda com 20 mL a 30 mL de água filtrada a cada 4 horas e antes e depois de cada medicamento.</li>
</ol>
<p>Volume diário e velocidade de infusão conforme a prescrição do nutricionista ou médico.</p>');

-- Nutrivez Energy Fibra 1.5
INSERT INTO tbProduto (cd_produto, nm_produto, qt_kcal_ml, qt_prot_ml, qt_ml_total, nm_imagem, cd_categoria, fg_ativo,
                       dc_produto, dc_indicacao, dc_conservacao, dc_info_nutri, dc_modo_uso) VALUES (
    106, 'Nutrivez Energy Fibra 1.5', 1.5, 6.0, 1000, 'nutrivez_energy_fibra_15.jpg', 1732, 'S',
    '<p><img src="nutrivez_energy_fibra_15.jpg" align="right" hspace="10" vspace="10" width="150" alt="Nutrivez Energy Fibra 1.5" /><b>Nutrivez Energy Fibra 1.5</b></p>
<p>Fórmula polimérica hipercalórica com fibras solúveis e insolúveis, para pacientes que precisam de mais energia em menor volume.</p>
<ul>
<li>1,5 kcal/mL.</li>
<li>Mix de seis fibras.</li>
<li>Isenta de lactose e glúten.</li>
</ul>
<p>Apresentação: bolsa de 1000 mL em sistema fechado, com conector para equipo de nutrição enteral.</p>
<p>Fabricado por Vezozi Nutrição.</p>',
    '<p>Indicado para:</p>
<ul>
<li>Desnutrição com necessidade de fibras.</li>
<li>Restrição de volume em terapia enteral de longa duração.</li>
<li>Pacientes neurológicos crônicos.</li>
</ul>
<p>Uso adulto, exclusivamente por sonda, sob prescrição de nutricionista ou médico. Não utilizar por via parenteral.</p>',
    '<p>Conservar a bolsa fechada em temperatura ambiente (15 °C a 30 °C), ao abrigo da luz e da umidade. Não congelar.</p>
<p>Depois de conectada ao equipo, a bolsa pode permanecer em infusão por até 24 horas em temperatura ambiente. Descartar o conteúdo restante após esse prazo; não reconectar uma bolsa desconectada.</p>',
    '<table border="1" cellpadding="4" cellspacing="0">
<tr><th>Nutriente</th><th>100 mL</th></tr>
<tr><td>Valor energético (kcal)</td><td align="right">150</td></tr>
<tr><td>Carboidratos (g)</td><td align="right">17,7</td></tr>
<tr><td>Proteínas (g)</td><td align="right">6,0</td></tr>
<tr><td>Gorduras totais (g)</td><td align="right">5,8</td></tr>
<tr><td>Gorduras saturadas (g)</td><td align="right">1,4</td></tr>
<tr><td>Fibras alimentares (g)</td><td align="right">1,5</td></tr>
<tr><td>Sódio (mg)</td><td align="right">90</td></tr>
<tr><td>Potássio (mg)</td><td align="right">140</td></tr>
<tr><td>Cálcio (mg)</td><td align="right">80</td></tr>
<tr><td>Fósforo (mg)</td><td align="right">70</td></tr>
<tr><td>Água livre (mL)</td><td align="right">77</td></tr>
</table>
<p>Distribuição calórica: proteínas 16%, carboidratos 47%, lipídios 35%. Densidade energética: 1,5 kcal/mL. Osmolalidade: 430 mOsm/kg de água.</p>',
    '<ol>
<li>Higienize as mãos e a bancada. Agite bem a bolsa antes de usar.</li>
<li>Retire o lacre do conector e encaixe o equipo de nutrição enteral, sem tocar nas partes estéreis.</li>
<li>Preencha o equipo, conecte-o à sonda e programe a bomba de infusão na velocidade prescrita (mL/h).</li>
<li>Lave a sonda com 20 mL a 30 mL de água filtrada a cada 4 horas e antes e depois de cada medicamento.</li>
</ol>
<p>Volume diário e velocidade de infusão conforme a prescrição do nutricionista ou médico.</p>');

-- Nutrivez Pulmo 1.5
INSERT INTO tbProduto (cd_produto, nm_produto, qt_kcal_ml, qt_prot_ml, qt_ml_total, nm_imagem, cd_categoria, fg_ativo,
                       dc_produto, dc_indicacao, dc_conservacao, dc_info_nutri, dc_modo_uso) VALUES (
    107, 'Nutrivez Pulmo 1.5', 1.5, 6.2, 500, 'nutrivez_pulmo_15.jpg', 1744, 'S',
    '<p><img src="nutrivez_pulmo_15.jpg" align="right" hspace="10" vspace="10" width="150" alt="Nutrivez Pulmo 1.5" /><b>Nutrivez Pulmo 1.5</b></p>
<p>Fórmula hipercalórica com alto teor de lipídios e menor teor de carboidratos, que reduz a produção de CO2 e o trabalho respiratório.</p>
<ul>
<li>56% das calorias provenientes de lipídios.</li>
<li>Antioxidantes (vitaminas C e E, selênio).</li>
<li>Isenta de lactose e glúten.</li>
</ul>
<p>Apresentação: bolsa de 500 mL em sistema fechado, com conector para equipo de nutrição enteral.</p>
<p>Fabricado por Vezozi Nutrição.</p>',
    '<p>Indicado para:</p>
<ul>
<li>Doença pulmonar obstrutiva crônica.</li>
<li>Pacientes em desmame de ventilação mecânica.</li>
<li>Insuficiência respiratória com retenção de CO2.</li>
</ul>
<p>Uso adulto, exclusivamente por sonda, sob prescrição de nutricionista ou médico. Não utilizar por via parenteral.</p>',
    '<p>Conservar a bolsa fechada em temperatura ambiente (15 °C a 30 °C), ao abrigo da luz e da umidade. Não congelar.</p>
<p>Depois de conectada ao equipo, a bolsa pode permanecer em infusão por até 24 horas em temperatura ambiente. Descartar o conteúdo restante após esse prazo; não reconectar uma bolsa desconectada.</p>',
    '<table border="1" cellpadding="4" cellspacing="0">
<tr><th>Nutriente</th><th>100 mL</th></tr>
<tr><td>Valor energético (kcal)</td><td align="right">150</td></tr>
<tr><td>Carboidratos (g)</td><td align="right">10,4</td></tr>
<tr><td>Proteínas (g)</td><td align="right">6,2</td></tr>
<tr><td>Gorduras totais (g)</td><td align="right">9,3</td></tr>
<tr><td>Gorduras saturadas (g)</td><td align="right">1,9</td></tr>
<tr><td>Fibras alimentares (g)</td><td align="right">0,0</td></tr>
<tr><td>Sódio (mg)</td><td align="right">100</td></tr>
<tr><td>Potássio (mg)</td><td align="right">140</td></tr>
<tr><td>Cálcio (mg)</td><td align="right">80</td></tr>
<tr><td>Fósforo (mg)</td><td align="right">70</td></tr>
<tr><td>Água livre (mL)</td><td align="right">77</td></tr>
</table>
<p>Distribuição calórica: proteínas 17%, carboidratos 28%, lipídios 56%. Densidade energética: 1,5 kcal/mL. Osmolalidade: 380 mOsm/kg de água.</p>',
    '<ol>
<li>Higienize as mãos e a bancada. Agite bem a bolsa antes de usar.</li>
<li>Retire o lacre do conector e encaixe o equipo de nutrição enteral, sem tocar nas partes estéreis.</li>
<li>Preencha o equipo, conecte-o à sonda e programe a bomba de infusão na velocidade prescrita (mL/h).</li>
<li>Lave a sonda com 20 mL a 30 mL de água filtrada a cada 4 horas e antes e depois de cada medicamento.</li>
</ol>
<p>Volume diário e velocidade de infusão conforme a prescrição do nutricionista ou médico.</p>');

-- Densivez 2.0
INSERT INTO tbProduto (cd_produto, nm_produto, qt_kcal_ml, qt_prot_ml, qt_ml_total, nm_imagem, cd_categoria, fg_ativo,
                       dc_produto, dc_indicacao, dc_conservacao, dc_info_nutri, dc_modo_uso) VALUES (
    108, 'Densivez 2.0', 2.0, 9.0, 500, 'densivez_20.jpg', 1731, 'S',
    '<p><img src="densivez_20.jpg" align="right" hspace="10" vspace="10" width="150" alt="Densivez 2.0" /><b>Densivez 2.0</b></p>
<p>Fórmula polimérica hipercalórica e hiperproteica de alta densidade, para oferta plena em volume reduzido.</p>
<ul>
<li>2,0 kcal/mL e 9 g de proteína por 100 mL.</li>
<li>Alta densidade de micronutrientes.</li>
<li>Isenta de lactose e glúten.</li>
</ul>
<p>Apresentação: bolsa de 500 mL em sistema fechado, com conector para equipo de nutrição enteral.</p>
<p>Fabricado por Vezozi Nutrição.</p>',
    '<p>Indicado para:</p>
<ul>
<li>Pacientes com restrição hídrica (insuficiência cardíaca, hepatopatias com ascite).</li>
<li>Desnutrição grave com baixa tolerância a volume.</li>
<li>Infusão noturna ou em bolus de menor volume.</li>
</ul>
<p>Uso adulto, exclusivamente por sonda, sob prescrição de nutricionista ou médico. Não utilizar por via parenteral.</p>',
    '<p>Conservar a bolsa fechada em temperatura ambiente (15 °C a 30 °C), ao abrigo da luz e da umidade. Não congelar.</p>
<p>Depois de conectada ao equipo, a bolsa pode permanecer em infusão por até 24 horas em temperatura ambiente. Descartar o conteúdo restante após esse prazo; não reconectar uma bolsa desconectada.</p>',
    '<table border="1" cellpadding="4" cellspacing="0">
<tr><th>Nutriente</th><th>100 mL</th></tr>
<tr><td>Valor energético (kcal)</td><td align="right">200</td></tr>
<tr><td>Carboidratos (g)</td><td align="right">21,0</td></tr>
<tr><td>Proteínas (g)</td><td align="right">9,0</td></tr>
<tr><td>Gorduras totais (g)</td><td align="right">8,9</td></tr>
<tr><td>Gorduras saturadas (g)</td><td align="right">2,2</td></tr>
<tr><td>Fibras alimentares (g)</td><td align="right">0,0</td></tr>
<tr><td>Sódio (mg)</td><td align="right">110</td></tr>
<tr><td>Potássio (mg)</td><td align="right">180</td></tr>
<tr><td>Cálcio (mg)</td><td align="right">110</td></tr>
<tr><td>Fósforo (mg)</td><td align="right">100</td></tr>
<tr><td>Água livre (mL)</td><td align="right">70</td></tr>
</table>
<p>Distribuição calórica: proteínas 18%, carboidratos 42%, lipídios 40%. Densidade energética: 2,0 kcal/mL. Osmolalidade: 540 mOsm/kg de água.</p>',
    '<ol>
<li>Higienize as mãos e a bancada. Agite bem a bolsa antes de usar.</li>
<li>Retire o lacre do conector e encaixe o equipo de nutrição enteral, sem tocar nas partes estéreis.</li>
<li>Preencha o equipo, conecte-o à sonda e programe a bomba de infusão na velocidade prescrita (mL/h).</li>
<li>Lave a sonda com 20 mL a 30 mL de água filtrada a cada 4 horas e antes e depois de cada medicamento.</li>
</ol>
<p>Volume diário e velocidade de infusão conforme a prescrição do nutricionista ou médico.</p>');

-- Densivez 2.0 Fibra
INSERT INTO tbProduto (cd_produto, nm_produto, qt_kcal_ml, qt_prot_ml, qt_ml_total, nm_imagem, cd_categoria, fg_ativo,
                       dc_produto, dc_indicacao, dc_conservacao, dc_info_nutri, dc_modo_uso) VALUES (
    109, 'Densivez 2.0 Fibra', 2.0, 9.0, 500, 'densivez_20_fibra.jpg', 1732, 'S',
    '<p><img src="densivez_20_fibra.jpg" align="right" hspace="10" vspace="10" width="150" alt="Densivez 2.0 Fibra" /><b>Densivez 2.0 Fibra</b></p>
<p>Versão com fibras da fórmula de alta densidade, que associa 2,0 kcal/mL ao mix de fibras solúveis e insolúveis.</p>
<ul>
<li>2,0 kcal/mL e 1,6 g de fibras por 100 mL.</li>
<li>Hiperproteica.</li>
<li>Isenta de lactose e glúten.</li>
</ul>
<p>Apresentação: bolsa de 500 mL em sistema fechado, com conector para equipo de nutrição enteral.</p>
<p>Fabricado por Vezozi Nutrição.</p>',
    '<p>Indicado para:</p>
<ul>
<li>Restrição de volume em terapia enteral de longa duração.</li>
<li>Pacientes com constipação e necessidade energética elevada.</li>
</ul>
<p>Uso adulto, exclusivamente por sonda, sob prescrição de nutricionista ou médico. Não utilizar por via parenteral.</p>',
    '<p>Conservar a bolsa fechada em temperatura ambiente (15 °C a 30 °C), ao abrigo da luz e da umidade. Não congelar.</p>
<p>Depois de conectada ao equipo, a bolsa pode permanecer em infusão por até 24 horas em temperatura ambiente. Descartar o conteúdo restante após esse prazo; não reconectar uma bolsa desconectada.</p>',
    '<table border="1" cellpadding="4" cellspacing="0">
<tr><th>Nutriente</th><th>100 mL</th></tr>
<tr><td>Valor energético (kcal)</td><td align="right">200</td></tr>
<tr><td>Carboidratos (g)</td><td align="right">20,2</td></tr>
<tr><td>Proteínas (g)</td><td align="right">9,0</td></tr>
<tr><td>Gorduras totais (g)</td><td align="right">8,9</td></tr>
<tr><td>Gorduras saturadas (g)</td><td align="right">2,2</td></tr>
<tr><td>Fibras alimentares (g)</td><td align="right">1,6</td></tr>
<tr><td>Sódio (mg)</td><td align="right">110</td></tr>
<tr><td>Potássio (mg)</td><td align="right">180</td></tr>
<tr><td>Cálcio (mg)</td><td align="right">110</td></tr>
<tr><td>Fósforo (mg)</td><td align="right">100</td></tr>
<tr><td>Água livre (mL)</td><td align="right">70</td></tr>
</table>
<p>Distribuição calórica: proteínas 18%, carboidratos 40%, lipídios 40%. Densidade energética: 2,0 kcal/mL. Osmolalidade: 560 mOsm/kg de água.</p>',
    '<ol>
<li>Higienize as mãos e a bancada. Agite bem a bolsa antes de usar.</li>
<li>Retire o lacre do conector e encaixe o equipo de nutrição enteral, sem tocar nas partes estéreis.</li>
<li>Preencha o equipo, conecte-o à sonda e programe a bomba de infusão na velocidade prescrita (mL/h).</li>
<li>Lave a sonda com 20 mL a 30 mL de água filtrada a cada 4 horas e antes e depois de cada medicamento.</li>
</ol>
<p>Volume diário e velocidade de infusão conforme a prescrição do nutricionista ou médico.</p>');

-- Vezoprot HP 1.25
INSERT INTO tbProduto (cd_produto, nm_produto, qt_kcal_ml, qt_prot_ml, qt_ml_total, nm_imagem, cd_categoria, fg_ativo,
                       dc_produto, dc_indicacao, dc_conservacao, dc_info_nutri, dc_modo_uso) VALUES (
    110, 'Vezoprot HP 1.25', 1.25, 6.25, 1000, 'vezoprot_hp_125.jpg', 1733, 'S',
    '<p><img src="vezoprot_hp_125.jpg" align="right" hspace="10" vspace="10" width="150" alt="Vezoprot HP 1.25" /><b>Vezoprot HP 1.25</b></p>
<p>Fórmula hiperproteica com 20% das calorias de proteína, para pacientes com necessidade proteica elevada e oferta energética moderada.</p>
<ul>
<li>6,25 g de proteína por 100 mL.</li>
<li>Densidade de 1,25 kcal/mL.</li>
<li>Isenta de lactose e glúten.</li>
</ul>
<p>Apresentação: bolsa de 1000 mL em sistema fechado, com conector para equipo de nutrição enteral.</p>
<p>Fabricado por Vezozi Nutrição.</p>',
    '<p>Indicado para:</p>
<ul>
<li>Pacientes críticos após a fase aguda.</li>
<li>Perda de massa muscular por imobilização.</li>
<li>Idosos com sarcopenia em terapia enteral.</li>
</ul>
<p>Uso adulto, exclusivamente por sonda, sob prescrição de nutricionista ou médico. Não utilizar por via parenteral.</p>',
    '<p>Conservar a bolsa fechada em temperatura ambiente (15 °C a 30 °C), ao abrigo da luz e da umidade. Não congelar.</p>
<p>Depois de conectada ao equipo, a bolsa pode permanecer em infusão por até 24 horas em temperatura ambiente. Descartar o conteúdo restante após esse prazo; não reconectar uma bolsa desconectada.</p>',
    '<table border="1" cellpadding="4" cellspacing="0">
<tr><th>Nutriente</th><th>100 mL</th></tr>
<tr><td>Valor energético (kcal)</td><td align="right">125</td></tr>
<tr><td>Carboidratos (g)</td><td align="right">15,5</td></tr>
<tr><td>Proteínas (g)</td><td align="right">6,25</td></tr>
<tr><td>Gorduras totais (g)</td><td align="right">4,2</td></tr>
<tr><td>Gorduras saturadas (g)</td><td align="right">1,1</td></tr>
<tr><td>Fibras alimentares (g)</td><td align="right">0,0</td></tr>
<tr><td>Sódio (mg)</td><td align="right">90</td></tr>
<tr><td>Potássio (mg)</td><td align="right">140</td></tr>
<tr><td>Cálcio (mg)</td><td align="right">80</td></tr>
<tr><td>Fósforo (mg)</td><td align="right">70</td></tr>
<tr><td>Água livre (mL)</td><td align="right">79</td></tr>
</table>
<p>Distribuição calórica: proteínas 20%, carboidratos 50%, lipídios 30%. Densidade energética: 1,25 kcal/mL. Osmolalidade: 350 mOsm/kg de água.</p>',
    '<ol>
<li>Higienize as mãos e a bancada. Agite bem a bolsa antes de usar.</li>
<li>Retire o lacre do conector e encaixe o equipo de nutrição enteral, sem tocar nas partes estéreis.</li>
<li>Preencha o equipo, conecte-o à sonda e programe a bomba de infusão na velocidade prescrita (mL/h).</li>
<li>Lave a sonda com 20 mL a 30 mL de água filtrada a cada 4 horas e antes e depois de cada medicamento.</li>
</ol>
<p>Volume diário e velocidade de infusão conforme a prescrição do nutricionista ou médico.</p>');

-- Vezoprot UTI 1.3
INSERT INTO tbProduto (cd_produto, nm_produto, qt_kcal_ml, qt_prot_ml, qt_ml_total, nm_imagem, cd_categoria, fg_ativo,
                       dc_produto, dc_indicacao, dc_conservacao, dc_info_nutri, dc_modo_uso) VALUES (
    111, 'Vezoprot UTI 1.3', 1.3, 8.1, 500, 'vezoprot_uti_13.jpg', 1733, 'S',
    '<p><img src="vezoprot_uti_13.jpg" align="right" hspace="10" vspace="10" width="150" alt="Vezoprot UTI 1.3" /><b>Vezoprot UTI 1.3</b></p>
<p>Fórmula de muito alta oferta proteica, com 25% das calorias de proteína, pensada para a terapia intensiva.</p>
<ul>
<li>8,1 g de proteína por 100 mL.</li>
<li>Proteína do soro do leite de rápida digestão.</li>
<li>Baixo teor de carboidratos.</li>
</ul>
<p>Apresentação: bolsa de 500 mL em sistema fechado, com conector para equipo de nutrição enteral.</p>
<p>Fabricado por Vezozi Nutrição.</p>',
    '<p>Indicado para:</p>
<ul>
<li>Paciente crítico em ventilação mecânica.</li>
<li>Pacientes obesos críticos em estratégia hipocalórica e hiperproteica.</li>
<li>Grandes perdas proteicas (drenos, fístulas).</li>
</ul>
<p>Uso adulto, exclusivamente por sonda, sob prescrição de nutricionista ou médico. Não utilizar por via parenteral.</p>',
    '<p>Conservar a bolsa fechada em temperatura ambiente (15 °C a 30 °C), ao abrigo da luz e da umidade. Não congelar.</p>
<p>Depois de conectada ao equipo, a bolsa pode permanecer em infusão por até 24 horas em temperatura ambiente. Descartar o conteúdo restante após esse prazo; não reconectar uma bolsa desconectada.</p>',
    '<table border="1" cellpadding="4" cellspacing="0">
<tr><th>Nutriente</th><th>100 mL</th></tr>
<tr><td>Valor energético (kcal)</td><td align="right">130</td></tr>
<tr><td>Carboidratos (g)</td><td align="right">15,4</td></tr>
<tr><td>Proteínas (g)</td><td align="right">8,1</td></tr>
<tr><td>Gorduras totais (g)</td><td align="right">4,0</td></tr>
<tr><td>Gorduras saturadas (g)</td><td align="right">1,0</td></tr>
<tr><td>Fibras alimentares (g)</td><td align="right">0,0</td></tr>
<tr><td>Sódio (mg)</td><td align="right">90</td></tr>
<tr><td>Potássio (mg)</td><td align="right">140</td></tr>
<tr><td>Cálcio (mg)</td><td align="right">80</td></tr>
<tr><td>Fósforo (mg)</td><td align="right">70</td></tr>
<tr><td>Água livre (mL)</td><td align="right">73</td></tr>
</table>
<p>Distribuição calórica: proteínas 25%, carboidratos 47%, lipídios 28%. Densidade energética: 1,3 kcal/mL. Osmolalidade: 390 mOsm/kg de água.</p>',
    '<ol>
<li>Higienize as mãos e a bancada. Agite bem a bolsa antes de usar.</li>
<li>Retire o lacre do conector e encaixe o equipo de nutrição enteral, sem tocar nas partes estéreis.</li>
<li>Preencha o equipo, conecte-o à sonda e programe a bomba de infusão na velocidade prescrita (mL/h).</li>
<li>Lave a sonda com 20 mL a 30 mL de água filtrada a cada 4 horas e antes e depois de cada medicamento.</li>
</ol>
<p>Volume diário e velocidade de infusão conforme a prescrição do nutricionista ou médico.</p>');

-- Vezoprot Cicatriz 1.0
INSERT INTO tbProduto (cd_produto, nm_produto, qt_kcal_ml, qt_prot_ml, qt_ml_total, nm_imagem, cd_categoria, fg_ativo,
                       dc_produto, dc_indicacao, dc_conservacao, dc_info_nutri, dc_modo_uso) VALUES (
    112, 'Vezoprot Cicatriz 1.0', 1.0, 5.5, 1000, 'vezoprot_cicatriz_10.jpg', 1734, 'S',
    '<p><img src="vezoprot_cicatriz_10.jpg" align="right" hspace="10" vspace="10" width="150" alt="Vezoprot Cicatriz 1.0" /><b>Vezoprot Cicatriz 1.0</b></p>
<p>Fórmula hiperproteica enriquecida com arginina, zinco, selênio e vitaminas A, C e E, nutrientes envolvidos na cicatrização.</p>
<ul>
<li>0,85 g de arginina por 100 mL.</li>
<li>Zinco e vitamina C em teores elevados.</li>
<li>Com fibras.</li>
</ul>
<p>Apresentação: bolsa de 1000 mL em sistema fechado, com conector para equipo de nutrição enteral.</p>
<p>Fabricado por Vezozi Nutrição.</p>',
    '<p>Indicado para:</p>
<ul>
<li>Lesões por pressão estágios 2 a 4.</li>
<li>Feridas cirúrgicas de difícil cicatrização.</li>
<li>Úlceras venosas e pé diabético, com acompanhamento.</li>
</ul>
<p>Uso adulto, exclusivamente por sonda, sob prescrição de nutricionista ou médico. Não utilizar por via parenteral.</p>',
    '<p>Conservar a bolsa fechada em temperatura ambiente (15 °C a 30 °C), ao abrigo da luz e da umidade. Não congelar.</p>
<p>Depois de conectada ao equipo, a bolsa pode permanecer em infusão por até 24 horas em temperatura ambiente. Descartar o conteúdo restante após esse prazo; não reconectar uma bolsa desconectada.</p>',
    '<table border="1" cellpadding="4" cellspacing="0">
<tr><th>Nutriente</th><th>100 mL</th></tr>
<tr><td>Valor energético (kcal)</td><td align="right">100</td></tr>
<tr><td>Carboidratos (g)</td><td align="right">12,2</td></tr>
<tr><td>Proteínas (g)</td><td align="right">5,5</td></tr>
<tr><td>Gorduras totais (g)</td><td align="right">3,0</td></tr>
<tr><td>Gorduras saturadas (g)</td><td align="right">0,8</td></tr>
<tr><td>Fibras alimentares (g)</td><td align="right">1,0</td></tr>
<tr><td>Sódio (mg)</td><td align="right">90</td></tr>
<tr><td>Potássio (mg)</td><td align="right">140</td></tr>
<tr><td>Cálcio (mg)</td><td align="right">80</td></tr>
<tr><td>Fósforo (mg)</td><td align="right">70</td></tr>
<tr><td>Água livre (mL)</td><td align="right">83</td></tr>
</table>
<p>Distribuição calórica: proteínas 22%, carboidratos 49%, lipídios 27%. Densidade energética: 1,0 kcal/mL. Osmolalidade: 340 mOsm/kg de água.</p>',
    '<ol>
<li>Higienize as mãos e a bancada. Agite bem a bolsa antes de usar.</li>
<li>Retire o lacre do conector e encaixe o equipo de nutrição enteral, sem tocar nas partes estéreis.</li>
<li>Preencha o equipo, conecte-o à sonda e programe a bomba de infusão na velocidade prescrita (mL/h).</li>
<li>Lave a sonda com 20 mL a 30 mL de água filtrada a cada 4 horas e antes e depois de cada medicamento.</li>
</ol>
<p>Volume diário e velocidade de infusão conforme a prescrição do nutricionista ou médico.</p>');

-- Vezoprot Bebida 1.5
INSERT INTO tbProduto (cd_produto, nm_produto, qt_kcal_ml, qt_prot_ml, qt_ml_total, nm_imagem, cd_categoria, fg_ativo,
                       dc_produto, dc_indicacao, dc_conservacao, dc_info_nutri, dc_modo_uso) VALUES (
    113, 'Vezoprot Bebida 1.5', 1.5, 9.0, 200, 'vezoprot_bebida_15.jpg', 1738, 'S',
    '<p><img src="vezoprot_bebida_15.jpg" align="right" hspace="10" vspace="10" width="150" alt="Vezoprot Bebida 1.5" /><b>Vezoprot Bebida 1.5</b></p>
<p>Suplemento oral hiperproteico pronto para beber, com 18 g de proteína por frasco.</p>
<ul>
<li>18 g de proteína em 200 mL.</li>
<li>Sabores baunilha, chocolate e café.</li>
<li>Isento de glúten.</li>
</ul>
<p>Apresentação: frasco plástico de 200 mL. Sabores: baunilha, chocolate e café.</p>
<p>Fabricado por Vezozi Nutrição.</p>',
    '<p>Indicado para:</p>
<ul>
<li>Complementação de dietas com baixa ingestão proteica.</li>
<li>Recuperação pós-operatória.</li>
<li>Idosos com perda de massa muscular.</li>
</ul>
<p>Uso adulto, por via oral ou por sonda, sob orientação de nutricionista ou médico.</p>',
    '<p>Antes de aberto, conservar em local seco e fresco (até 30 °C), ao abrigo da luz. Não congelar.</p>
<p>Depois de aberto, manter o frasco tampado sob refrigeração (2 °C a 8 °C) e consumir em até 24 horas.</p>',
    '<table border="1" cellpadding="4" cellspacing="0">
<tr><th>Nutriente</th><th>100 mL</th><th>Porção de 200 mL</th></tr>
<tr><td>Valor energético (kcal)</td><td align="right">150</td><td align="right">300</td></tr>
<tr><td>Carboidratos (g)</td><td align="right">17,2</td><td align="right">34,5</td></tr>
<tr><td>Proteínas (g)</td><td align="right">9,0</td><td align="right">18,0</td></tr>
<tr><td>Gorduras totais (g)</td><td align="right">5,0</td><td align="right">10,0</td></tr>
<tr><td>Gorduras saturadas (g)</td><td align="right">1,2</td><td align="right">2,5</td></tr>
<tr><td>Fibras alimentares (g)</td><td align="right">0,0</td><td align="right">0,0</td></tr>
<tr><td>Sódio (mg)</td><td align="right">90</td><td align="right">180</td></tr>
<tr><td>Potássio (mg)</td><td align="right">140</td><td align="right">280</td></tr>
<tr><td>Cálcio (mg)</td><td align="right">80</td><td align="right">160</td></tr>
<tr><td>Fósforo (mg)</td><td align="right">70</td><td align="right">140</td></tr>
<tr><td>Água livre (mL)</td><td align="right">77</td><td align="right">154</td></tr>
</table>
<p>Distribuição calórica: proteínas 24%, carboidratos 46%, lipídios 30%. Densidade energética: 1,5 kcal/mL. Osmolalidade: 650 mOsm/kg de água.</p>',
    '<ol>
<li>Agite bem o frasco antes de abrir.</li>
<li>Sirva de preferência gelado, puro ou em preparações frias (vitaminas, cremes, sobremesas).</li>
<li>Para uso por sonda, administre em bolus ou por gravidade e lave a sonda com água filtrada em seguida.</li>
</ol>
<p>Consumir de 1 a 3 frascos ao dia, entre as refeições, ou conforme a orientação do nutricionista ou médico.</p>');

-- Glicovez 1.0
INSERT INTO tbProduto (cd_produto, nm_produto, qt_kcal_ml, qt_prot_ml, qt_ml_total, nm_imagem, cd_categoria, fg_ativo,
                       dc_produto, dc_indicacao, dc_conservacao, dc_info_nutri, dc_modo_uso) VALUES (
    114, 'Glicovez 1.0', 1.0, 4.5, 1000, 'glicovez_10.jpg', 1735, 'S',
    '<p><img src="glicovez_10.jpg" align="right" hspace="10" vspace="10" width="150" alt="Glicovez 1.0" /><b>Glicovez 1.0</b></p>
<p>Fórmula para controle glicêmico, com carboidratos de absorção lenta, ácidos graxos monoinsaturados e fibras.</p>
<ul>
<li>Isomaltulose e amido de tapioca de lenta digestão.</li>
<li>Sem sacarose.</li>
<li>Alto teor de ácidos graxos monoinsaturados.</li>
</ul>
<p>Apresentação: bolsa de 1000 mL em sistema fechado, com conector para equipo de nutrição enteral.</p>
<p>Fabricado por Vezozi Nutrição.</p>',
    '<p>Indicado para:</p>
<ul>
<li>Diabetes mellitus tipos 1 e 2 em terapia enteral.</li>
<li>Hiperglicemia de estresse.</li>
<li>Intolerância à glicose.</li>
</ul>
<p>Uso adulto, exclusivamente por sonda, sob prescrição de nutricionista ou médico. Não utilizar por via parenteral.</p>',
    '<p>Conservar a bolsa fechada em temperatura ambiente (15 °C a 30 °C), ao abrigo da luz e da umidade. Não congelar.</p>
<p>Depois de conectada ao equipo, a bolsa pode permanecer em infusão por até 24 horas em temperatura ambiente. Descartar o conteúdo restante após esse prazo; não reconectar uma bolsa desconectada.</p>',
    '<table border="1" cellpadding="4" cellspacing="0">
<tr><th>Nutriente</th><th>100 mL</th></tr>
<tr><td>Valor energético (kcal)</td><td align="right">100</td></tr>
<tr><td>Carboidratos (g)</td><td align="right">9,2</td></tr>
<tr><td>Proteínas (g)</td><td align="right">4,5</td></tr>
<tr><td>Gorduras totais (g)</td><td align="right">4,7</td></tr>
<tr><td>Gorduras saturadas (g)</td><td align="right">1,2</td></tr>
<tr><td>Fibras alimentares (g)</td><td align="right">1,5</td></tr>
<tr><td>Sódio (mg)</td><td align="right">90</td></tr>
<tr><td>Potássio (mg)</td><td align="right">140</td></tr>
<tr><td>Cálcio (mg)</td><td align="right">80</td></tr>
<tr><td>Fósforo (mg)</td><td align="right">70</td></tr>
<tr><td>Água livre (mL)</td><td align="right">83</td></tr>
</table>
<p>Distribuição calórica: proteínas 18%, carboidratos 37%, lipídios 42%. Densidade energética: 1,0 kcal/mL. Osmolalidade: 310 mOsm/kg de água.</p>',
    '<ol>
<li>Higienize as mãos e a bancada. Agite bem a bolsa antes de usar.</li>
<li>Retire o lacre do conector e encaixe o equipo de nutrição enteral, sem tocar nas partes estéreis.</li>
<li>Preencha o equipo, conecte-o à sonda e programe a bomba de infusão na velocidade prescrita (mL/h).</li>
<li>Lave a sonda com 20 mL a 30 mL de água filtrada a cada 4 horas e antes e depois de cada medicamento.</li>
</ol>
<p>Volume diário e velocidade de infusão conforme a prescrição do nutricionista ou médico.</p>');

-- Glicovez Light 0.9
INSERT INTO tbProduto (cd_produto, nm_produto, qt_kcal_ml, qt_prot_ml, qt_ml_total, nm_imagem, cd_categoria, fg_ativo,
                       dc_produto, dc_indicacao, dc_conservacao, dc_info_nutri, dc_modo_uso) VALUES (
    115, 'Glicovez Light 0.9', 0.9, 4.3, 1000, 'glicovez_light_09.jpg', 1735, 'S',
    '<p><img src="glicovez_light_09.jpg" align="right" hspace="10" vspace="10" width="150" alt="Glicovez Light 0.9" /><b>Glicovez Light 0.9</b></p>
<p>Fórmula hipocalórica para controle glicêmico, com 0,9 kcal/mL, indicada quando a meta é limitar a energia sem reduzir a proteína.</p>
<ul>
<li>0,9 kcal/mL.</li>
<li>19% das calorias de proteína.</li>
<li>Sem sacarose, com fibras.</li>
</ul>
<p>Apresentação: bolsa de 1000 mL em sistema fechado, com conector para equipo de nutrição enteral.</p>
<p>Fabricado por Vezozi Nutrição.</p>',
    '<p>Indicado para:</p>
<ul>
<li>Diabetes mellitus com excesso de peso.</li>
<li>Pacientes com baixa necessidade energética e hiperglicemia.</li>
<li>Controle de peso em terapia enteral prolongada.</li>
</ul>
<p>Uso adulto, exclusivamente por sonda, sob prescrição de nutricionista ou médico. Não utilizar por via parenteral.</p>',
    '<p>Conservar a bolsa fechada em temperatura ambiente (15 °C a 30 °C), ao abrigo da luz e da umidade. Não congelar.</p>
<p>Depois de conectada ao equipo, a bolsa pode permanecer em infusão por até 24 horas em temperatura ambiente. Descartar o conteúdo restante após esse prazo; não reconectar uma bolsa desconectada.</p>',
    '<table border="1" cellpadding="4" cellspacing="0">
<tr><th>Nutriente</th><th>100 mL</th></tr>
<tr><td>Valor energético (kcal)</td><td align="right">90</td></tr>
<tr><td>Carboidratos (g)</td><td align="right">8,3</td></tr>
<tr><td>Proteínas (g)</td><td align="right">4,3</td></tr>
<tr><td>Gorduras totais (g)</td><td align="right">4,0</td></tr>
<tr><td>Gorduras saturadas (g)</td><td align="right">1,0</td></tr>
<tr><td>Fibras alimentares (g)</td><td align="right">1,8</td></tr>
<tr><td>Sódio (mg)</td><td align="right">90</td></tr>
<tr><td>Potássio (mg)</td><td align="right">140</td></tr>
<tr><td>Cálcio (mg)</td><td align="right">80</td></tr>
<tr><td>Fósforo (mg)</td><td align="right">70</td></tr>
<tr><td>Água livre (mL)</td><td align="right">85</td></tr>
</table>
<p>Distribuição calórica: proteínas 19%, carboidratos 37%, lipídios 40%. Densidade energética: 0,9 kcal/mL. Osmolalidade: 280 mOsm/kg de água.</p>',
    '<ol>
<li>Higienize as mãos e a bancada. Agite bem a bolsa antes de usar.</li>
<li>Retire o lacre do conector e encaixe o equipo de nutrição enteral, sem tocar nas partes estéreis.</li>
<li>Preencha o equipo, conecte-o à sonda e programe a bomba de infusão na velocidade prescrita (mL/h).</li>
<li>Lave a sonda com 20 mL a 30 mL de água filtrada a cada 4 horas e antes e depois de cada medicamento.</li>
</ol>
<p>Volume diário e velocidade de infusão conforme a prescrição do nutricionista ou médico.</p>');

-- Glicovez Oral Baunilha
INSERT INTO tbProduto (cd_produto, nm_produto, qt_kcal_ml, qt_prot_ml, qt_ml_total, nm_imagem, cd_categoria, fg_ativo,
                       dc_produto, dc_indicacao, dc_conservacao, dc_info_nutri, dc_modo_uso) VALUES (
    116, 'Glicovez Oral Baunilha', 1.0, 4.6, 200, 'glicovez_oral_baunilha.jpg', 1736, 'S',
    '<p><img src="glicovez_oral_baunilha.jpg" align="right" hspace="10" vspace="10" width="150" alt="Glicovez Oral Baunilha" /><b>Glicovez Oral Baunilha</b></p>
<p>Suplemento oral para pessoas com diabetes, pronto para beber, com carboidratos de baixo índice glicêmico.</p>
<ul>
<li>Sem adição de açúcares.</li>
<li>Com fibras.</li>
<li>Sabor baunilha.</li>
</ul>
<p>Apresentação: frasco plástico de 200 mL. Sabor: baunilha.</p>
<p>Fabricado por Vezozi Nutrição.</p>',
    '<p>Indicado para:</p>
<ul>
<li>Complementação da alimentação de pessoas com diabetes.</li>
<li>Lanches de controle glicêmico.</li>
<li>Idosos diabéticos com baixa ingestão.</li>
</ul>
<p>Uso adulto, por via oral ou por sonda, sob orientação de nutricionista ou médico.</p>',
    '<p>Antes de aberto, conservar em local seco e fresco (até 30 °C), ao abrigo da luz. Não congelar.</p>
<p>Depois de aberto, manter o frasco tampado sob refrigeração (2 °C a 8 °C) e consumir em até 24 horas.</p>',
    '<table border="1" cellpadding="4" cellspacing="0">
<tr><th>Nutriente</th><th>100 mL</th><th>Porção de 200 mL</th></tr>
<tr><td>Valor energético (kcal)</td><td align="right">100</td><td align="right">200</td></tr>
<tr><td>Carboidratos (g)</td><td align="right">9,2</td><td align="right">18,5</td></tr>
<tr><td>Proteínas (g)</td><td align="right">4,6</td><td align="right">9,2</td></tr>
<tr><td>Gorduras totais (g)</td><td align="right">4,6</td><td align="right">9,2</td></tr>
<tr><td>Gorduras saturadas (g)</td><td align="right">1,1</td><td align="right">2,3</td></tr>
<tr><td>Fibras alimentares (g)</td><td align="right">1,6</td><td align="right">3,2</td></tr>
<tr><td>Sódio (mg)</td><td align="right">90</td><td align="right">180</td></tr>
<tr><td>Potássio (mg)</td><td align="right">140</td><td align="right">280</td></tr>
<tr><td>Cálcio (mg)</td><td align="right">80</td><td align="right">160</td></tr>
<tr><td>Fósforo (mg)</td><td align="right">70</td><td align="right">140</td></tr>
<tr><td>Água livre (mL)</td><td align="right">83</td><td align="right">166</td></tr>
</table>
<p>Distribuição calórica: proteínas 18%, carboidratos 37%, lipídios 41%. Densidade energética: 1,0 kcal/mL. Osmolalidade: 400 mOsm/kg de água.</p>',
    '<ol>
<li>Agite bem o frasco antes de abrir.</li>
<li>Sirva de preferência gelado, puro ou em preparações frias (vitaminas, cremes, sobremesas).</li>
<li>Para uso por sonda, administre em bolus ou por gravidade e lave a sonda com água filtrada em seguida.</li>
</ol>
<p>Consumir de 1 a 3 frascos ao dia, entre as refeições, ou conforme a orientação do nutricionista ou médico.</p>');

-- Renavez Conservador 2.0
INSERT INTO tbProduto (cd_produto, nm_produto, qt_kcal_ml, qt_prot_ml, qt_ml_total, nm_imagem, cd_categoria, fg_ativo,
                       dc_produto, dc_indicacao, dc_conservacao, dc_info_nutri, dc_modo_uso) VALUES (
    117, 'Renavez Conservador 2.0', 2.0, 3.0, 200, 'renavez_conservador_20.jpg', 1742, 'S',
    '<p><img src="renavez_conservador_20.jpg" align="right" hspace="10" vspace="10" width="150" alt="Renavez Conservador 2.0" /><b>Renavez Conservador 2.0</b></p>
<p>Fórmula hipercalórica e hipoproteica, com teores reduzidos de sódio, potássio e fósforo, para a doença renal em tratamento conservador.</p>
<ul>
<li>2,0 kcal/mL com apenas 3 g de proteína por 100 mL.</li>
<li>Baixo teor de eletrólitos.</li>
<li>Uso oral ou por sonda.</li>
</ul>
<p>Apresentação: frasco plástico de 200 mL.</p>
<p>Fabricado por Vezozi Nutrição.</p>',
    '<p>Indicado para:</p>
<ul>
<li>Doença renal crônica estágios 3 a 5 sem diálise.</li>
<li>Pacientes com restrição de proteína e de volume.</li>
</ul>
<p>Uso adulto, por via oral ou por sonda, sob orientação de nutricionista ou médico.</p>',
    '<p>Antes de aberto, conservar em local seco e fresco (até 30 °C), ao abrigo da luz. Não congelar.</p>
<p>Depois de aberto, manter o frasco tampado sob refrigeração (2 °C a 8 °C) e consumir em até 24 horas.</p>',
    '<table border="1" cellpadding="4" cellspacing="0">
<tr><th>Nutriente</th><th>100 mL</th><th>Porção de 200 mL</th></tr>
<tr><td>Valor energético (kcal)</td><td align="right">200</td><td align="right">400</td></tr>
<tr><td>Carboidratos (g)</td><td align="right">25,4</td><td align="right">50,8</td></tr>
<tr><td>Proteínas (g)</td><td align="right">3,0</td><td align="right">6,0</td></tr>
<tr><td>Gorduras totais (g)</td><td align="right">9,6</td><td align="right">19,2</td></tr>
<tr><td>Gorduras saturadas (g)</td><td align="right">2,4</td><td align="right">4,8</td></tr>
<tr><td>Fibras alimentares (g)</td><td align="right">0,0</td><td align="right">0,0</td></tr>
<tr><td>Sódio (mg)</td><td align="right">60</td><td align="right">120</td></tr>
<tr><td>Potássio (mg)</td><td align="right">60</td><td align="right">120</td></tr>
<tr><td>Cálcio (mg)</td><td align="right">40</td><td align="right">80</td></tr>
<tr><td>Fósforo (mg)</td><td align="right">35</td><td align="right">70</td></tr>
<tr><td>Água livre (mL)</td><td align="right">70</td><td align="right">140</td></tr>
</table>
<p>Distribuição calórica: proteínas 6%, carboidratos 51%, lipídios 43%. Densidade energética: 2,0 kcal/mL. Osmolalidade: 600 mOsm/kg de água.</p>',
    '<ol>
<li>Agite bem o frasco antes de abrir.</li>
<li>Sirva de preferência gelado, puro ou em preparações frias (vitaminas, cremes, sobremesas).</li>
<li>Para uso por sonda, administre em bolus ou por gravidade e lave a sonda com água filtrada em seguida.</li>
</ol>
<p>Consumir de 1 a 3 frascos ao dia, entre as refeições, ou conforme a orientação do nutricionista ou médico.</p>');

-- Renavez Diálise 2.0
INSERT INTO tbProduto (cd_produto, nm_produto, qt_kcal_ml, qt_prot_ml, qt_ml_total, nm_imagem, cd_categoria, fg_ativo,
                       dc_produto, dc_indicacao, dc_conservacao, dc_info_nutri, dc_modo_uso) VALUES (
    118, 'Renavez Diálise 2.0', 2.0, 8.1, 200, 'renavez_dialise_20.jpg', 1743, 'S',
    '<p><img src="renavez_dialise_20.jpg" align="right" hspace="10" vspace="10" width="150" alt="Renavez Diálise 2.0" /><b>Renavez Diálise 2.0</b></p>
<p>Fórmula hipercalórica e hiperproteica com eletrólitos controlados, para pacientes em hemodiálise ou diálise peritoneal.</p>
<ul>
<li>8,1 g de proteína por 100 mL.</li>
<li>Potássio e fósforo reduzidos.</li>
<li>Uso oral ou por sonda.</li>
</ul>
<p>Apresentação: frasco plástico de 200 mL.</p>
<p>Fabricado por Vezozi Nutrição.</p>',
    '<p>Indicado para:</p>
<ul>
<li>Doença renal crônica em hemodiálise ou diálise peritoneal.</li>
<li>Desnutrição associada à diálise.</li>
<li>Restrição hídrica.</li>
</ul>
<p>Uso adulto, por via oral ou por sonda, sob orientação de nutricionista ou médico.</p>',
    '<p>Antes de aberto, conservar em local seco e fresco (até 30 °C), ao abrigo da luz. Não congelar.</p>
<p>Depois de aberto, manter o frasco tampado sob refrigeração (2 °C a 8 °C) e consumir em até 24 horas.</p>',
    '<table border="1" cellpadding="4" cellspacing="0">
<tr><th>Nutriente</th><th>100 mL</th><th>Porção de 200 mL</th></tr>
<tr><td>Valor energético (kcal)</td><td align="right">200</td><td align="right">400</td></tr>
<tr><td>Carboidratos (g)</td><td align="right">20,3</td><td align="right">40,6</td></tr>
<tr><td>Proteínas (g)</td><td align="right">8,1</td><td align="right">16,2</td></tr>
<tr><td>Gorduras totais (g)</td><td align="right">9,6</td><td align="right">19,2</td></tr>
<tr><td>Gorduras saturadas (g)</td><td align="right">2,4</td><td align="right">4,8</td></tr>
<tr><td>Fibras alimentares (g)</td><td align="right">0,0</td><td align="right">0,0</td></tr>
<tr><td>Sódio (mg)</td><td align="right">80</td><td align="right">160</td></tr>
<tr><td>Potássio (mg)</td><td align="right">90</td><td align="right">180</td></tr>
<tr><td>Cálcio (mg)</td><td align="right">50</td><td align="right">100</td></tr>
<tr><td>Fósforo (mg)</td><td align="right">60</td><td align="right">120</td></tr>
<tr><td>Água livre (mL)</td><td align="right">70</td><td align="right">140</td></tr>
</table>
<p>Distribuição calórica: proteínas 16%, carboidratos 41%, lipídios 43%. Densidade energética: 2,0 kcal/mL. Osmolalidade: 620 mOsm/kg de água.</p>',
    '<ol>
<li>Agite bem o frasco antes de abrir.</li>
<li>Sirva de preferência gelado, puro ou em preparações frias (vitaminas, cremes, sobremesas).</li>
<li>Para uso por sonda, administre em bolus ou por gravidade e lave a sonda com água filtrada em seguida.</li>
</ol>
<p>Consumir de 1 a 3 frascos ao dia, entre as refeições, ou conforme a orientação do nutricionista ou médico.</p>');

-- Pepvez 1.0
INSERT INTO tbProduto (cd_produto, nm_produto, qt_kcal_ml, qt_prot_ml, qt_ml_total, nm_imagem, cd_categoria, fg_ativo,
                       dc_produto, dc_indicacao, dc_conservacao, dc_info_nutri, dc_modo_uso) VALUES (
    119, 'Pepvez 1.0', 1.0, 4.0, 1000, 'pepvez_10.jpg', 1740, 'S',
    '<p><img src="pepvez_10.jpg" align="right" hspace="10" vspace="10" width="150" alt="Pepvez 1.0" /><b>Pepvez 1.0</b></p>
<p>Fórmula oligomérica à base de peptídeos do soro do leite, para pacientes com digestão ou absorção comprometidas.</p>
<ul>
<li>100% proteína hidrolisada do soro do leite.</li>
<li>50% dos lipídios como TCM.</li>
<li>Isenta de lactose e glúten.</li>
</ul>
<p>Apresentação: bolsa de 1000 mL em sistema fechado, com conector para equipo de nutrição enteral.</p>
<p>Fabricado por Vezozi Nutrição.</p>',
    '<p>Indicado para:</p>
<ul>
<li>Síndromes de má absorção.</li>
<li>Intolerância a fórmulas poliméricas.</li>
<li>Pancreatite em fase de realimentação.</li>
<li>Início precoce de terapia enteral em pacientes críticos.</li>
</ul>
<p>Uso adulto, exclusivamente por sonda, sob prescrição de nutricionista ou médico. Não utilizar por via parenteral.</p>',
    '<p>Conservar a bolsa fechada em temperatura ambiente (15 °C a 30 °C), ao abrigo da luz e da umidade. Não congelar.</p>
<p>Depois de conectada ao equipo, a bolsa pode permanecer em infusão por até 24 horas em temperatura ambiente. Descartar o conteúdo restante após esse prazo; não reconectar uma bolsa desconectada.</p>',
    '<table border="1" cellpadding="4" cellspacing="0">
<tr><th>Nutriente</th><th>100 mL</th></tr>
<tr><td>Valor energético (kcal)</td><td align="right">100</td></tr>
<tr><td>Carboidratos (g)</td><td align="right">12,2</td></tr>
<tr><td>Proteínas (g)</td><td align="right">4,0</td></tr>
<tr><td>Gorduras totais (g)</td><td align="right">3,9</td></tr>
<tr><td>Gorduras saturadas (g)</td><td align="right">1,0</td></tr>
<tr><td>Fibras alimentares (g)</td><td align="right">0,0</td></tr>
<tr><td>Sódio (mg)</td><td align="right">90</td></tr>
<tr><td>Potássio (mg)</td><td align="right">140</td></tr>
<tr><td>Cálcio (mg)</td><td align="right">80</td></tr>
<tr><td>Fósforo (mg)</td><td align="right">70</td></tr>
<tr><td>Água livre (mL)</td><td align="right">83</td></tr>
</table>
<p>Distribuição calórica: proteínas 16%, carboidratos 49%, lipídios 35%. Densidade energética: 1,0 kcal/mL. Osmolalidade: 360 mOsm/kg de água.</p>',
    '<ol>
<li>Higienize as mãos e a bancada. Agite bem a bolsa antes de usar.</li>
<li>Retire o lacre do conector e encaixe o equipo de nutrição enteral, sem tocar nas partes estéreis.</li>
<li>Preencha o equipo, conecte-o à sonda e programe a bomba de infusão na velocidade prescrita (mL/h).</li>
<li>Lave a sonda com 20 mL a 30 mL de água filtrada a cada 4 horas e antes e depois de cada medicamento.</li>
</ol>
<p>Volume diário e velocidade de infusão conforme a prescrição do nutricionista ou médico.</p>');

-- Pepvez 1.5
INSERT INTO tbProduto (cd_produto, nm_produto, qt_kcal_ml, qt_prot_ml, qt_ml_total, nm_imagem, cd_categoria, fg_ativo,
                       dc_produto, dc_indicacao, dc_conservacao, dc_info_nutri, dc_modo_uso) VALUES (
    120, 'Pepvez 1.5', 1.5, 6.8, 500, 'pepvez_15.jpg', 1740, 'S',
    '<p><img src="pepvez_15.jpg" align="right" hspace="10" vspace="10" width="150" alt="Pepvez 1.5" /><b>Pepvez 1.5</b></p>
<p>Fórmula oligomérica hipercalórica e hiperproteica, com peptídeos do soro do leite e TCM.</p>
<ul>
<li>1,5 kcal/mL.</li>
<li>6,8 g de proteína hidrolisada por 100 mL.</li>
<li>Isenta de lactose e glúten.</li>
</ul>
<p>Apresentação: bolsa de 500 mL em sistema fechado, com conector para equipo de nutrição enteral.</p>
<p>Fabricado por Vezozi Nutrição.</p>',
    '<p>Indicado para:</p>
<ul>
<li>Má absorção com necessidade energética elevada.</li>
<li>Paciente crítico com intolerância gastrointestinal.</li>
<li>Síndrome do intestino curto em adaptação.</li>
</ul>
<p>Uso adulto, exclusivamente por sonda, sob prescrição de nutricionista ou médico. Não utilizar por via parenteral.</p>',
    '<p>Conservar a bolsa fechada em temperatura ambiente (15 °C a 30 °C), ao abrigo da luz e da umidade. Não congelar.</p>
<p>Depois de conectada ao equipo, a bolsa pode permanecer em infusão por até 24 horas em temperatura ambiente. Descartar o conteúdo restante após esse prazo; não reconectar uma bolsa desconectada.</p>',
    '<table border="1" cellpadding="4" cellspacing="0">
<tr><th>Nutriente</th><th>100 mL</th></tr>
<tr><td>Valor energético (kcal)</td><td align="right">150</td></tr>
<tr><td>Carboidratos (g)</td><td align="right">18,3</td></tr>
<tr><td>Proteínas (g)</td><td align="right">6,8</td></tr>
<tr><td>Gorduras totais (g)</td><td align="right">5,5</td></tr>
<tr><td>Gorduras saturadas (g)</td><td align="right">1,4</td></tr>
<tr><td>Fibras alimentares (g)</td><td align="right">0,0</td></tr>
<tr><td>Sódio (mg)</td><td align="right">90</td></tr>
<tr><td>Potássio (mg)</td><td align="right">140</td></tr>
<tr><td>Cálcio (mg)</td><td align="right">80</td></tr>
<tr><td>Fósforo (mg)</td><td align="right">70</td></tr>
<tr><td>Água livre (mL)</td><td align="right">77</td></tr>
</table>
<p>Distribuição calórica: proteínas 18%, carboidratos 49%, lipídios 33%. Densidade energética: 1,5 kcal/mL. Osmolalidade: 450 mOsm/kg de água.</p>',
    '<ol>
<li>Higienize as mãos e a bancada. Agite bem a bolsa antes de usar.</li>
<li>Retire o lacre do conector e encaixe o equipo de nutrição enteral, sem tocar nas partes estéreis.</li>
<li>Preencha o equipo, conecte-o à sonda e programe a bomba de infusão na velocidade prescrita (mL/h).</li>
<li>Lave a sonda com 20 mL a 30 mL de água filtrada a cada 4 horas e antes e depois de cada medicamento.</li>
</ol>
<p>Volume diário e velocidade de infusão conforme a prescrição do nutricionista ou médico.</p>');

-- Pepvez TCM 1.2
INSERT INTO tbProduto (cd_produto, nm_produto, qt_kcal_ml, qt_prot_ml, qt_ml_total, nm_imagem, cd_categoria, fg_ativo,
                       dc_produto, dc_indicacao, dc_conservacao, dc_info_nutri, dc_modo_uso) VALUES (
    121, 'Pepvez TCM 1.2', 1.2, 4.5, 1000, 'pepvez_tcm_12.jpg', 1741, 'S',
    '<p><img src="pepvez_tcm_12.jpg" align="right" hspace="10" vspace="10" width="150" alt="Pepvez TCM 1.2" /><b>Pepvez TCM 1.2</b></p>
<p>Fórmula oligomérica com 70% dos lipídios na forma de triglicerídeos de cadeia média, de absorção independente de sais biliares.</p>
<ul>
<li>70% dos lipídios como TCM.</li>
<li>Peptídeos do soro do leite.</li>
<li>Isenta de lactose e glúten.</li>
</ul>
<p>Apresentação: bolsa de 1000 mL em sistema fechado, com conector para equipo de nutrição enteral.</p>
<p>Fabricado por Vezozi Nutrição.</p>',
    '<p>Indicado para:</p>
<ul>
<li>Quilotórax e fístulas linfáticas.</li>
<li>Colestase e insuficiência pancreática.</li>
<li>Má absorção de gorduras.</li>
</ul>
<p>Uso adulto, exclusivamente por sonda, sob prescrição de nutricionista ou médico. Não utilizar por via parenteral.</p>',
    '<p>Conservar a bolsa fechada em temperatura ambiente (15 °C a 30 °C), ao abrigo da luz e da umidade. Não congelar.</p>
<p>Depois de conectada ao equipo, a bolsa pode permanecer em infusão por até 24 horas em temperatura ambiente. Descartar o conteúdo restante após esse prazo; não reconectar uma bolsa desconectada.</p>',
    '<table border="1" cellpadding="4" cellspacing="0">
<tr><th>Nutriente</th><th>100 mL</th></tr>
<tr><td>Valor energético (kcal)</td><td align="right">120</td></tr>
<tr><td>Carboidratos (g)</td><td align="right">15,6</td></tr>
<tr><td>Proteínas (g)</td><td align="right">4,5</td></tr>
<tr><td>Gorduras totais (g)</td><td align="right">4,4</td></tr>
<tr><td>Gorduras saturadas (g)</td><td align="right">1,1</td></tr>
<tr><td>Fibras alimentares (g)</td><td align="right">0,0</td></tr>
<tr><td>Sódio (mg)</td><td align="right">90</td></tr>
<tr><td>Potássio (mg)</td><td align="right">140</td></tr>
<tr><td>Cálcio (mg)</td><td align="right">80</td></tr>
<tr><td>Fósforo (mg)</td><td align="right">70</td></tr>
<tr><td>Água livre (mL)</td><td align="right">83</td></tr>
</table>
<p>Distribuição calórica: proteínas 15%, carboidratos 52%, lipídios 33%. Densidade energética: 1,2 kcal/mL. Osmolalidade: 380 mOsm/kg de água.</p>',
    '<ol>
<li>Higienize as mãos e a bancada. Agite bem a bolsa antes de usar.</li>
<li>Retire o lacre do conector e encaixe o equipo de nutrição enteral, sem tocar nas partes estéreis.</li>
<li>Preencha o equipo, conecte-o à sonda e programe a bomba de infusão na velocidade prescrita (mL/h).</li>
<li>Lave a sonda com 20 mL a 30 mL de água filtrada a cada 4 horas e antes e depois de cada medicamento.</li>
</ol>
<p>Volume diário e velocidade de infusão conforme a prescrição do nutricionista ou médico.</p>');

-- Imunovez Cirúrgico 1.0
INSERT INTO tbProduto (cd_produto, nm_produto, qt_kcal_ml, qt_prot_ml, qt_ml_total, nm_imagem, cd_categoria, fg_ativo,
                       dc_produto, dc_indicacao, dc_conservacao, dc_info_nutri, dc_modo_uso) VALUES (
    122, 'Imunovez Cirúrgico 1.0', 1.0, 5.6, 1000, 'imunovez_cirurgico_10.jpg', 1745, 'S',
    '<p><img src="imunovez_cirurgico_10.jpg" align="right" hspace="10" vspace="10" width="150" alt="Imunovez Cirúrgico 1.0" /><b>Imunovez Cirúrgico 1.0</b></p>
<p>Fórmula imunomoduladora com arginina, ácidos graxos ômega-3 (EPA e DHA) e nucleotídeos, para o período perioperatório.</p>
<ul>
<li>1,25 g de arginina por 100 mL.</li>
<li>EPA e DHA de óleo de peixe.</li>
<li>Nucleotídeos.</li>
</ul>
<p>Apresentação: bolsa de 1000 mL em sistema fechado, com conector para equipo de nutrição enteral.</p>
<p>Fabricado por Vezozi Nutrição.</p>',
    '<p>Indicado para:</p>
<ul>
<li>Cirurgias de grande porte do trato gastrointestinal.</li>
<li>Cirurgias oncológicas de cabeça e pescoço.</li>
<li>Preparo pré-operatório de 5 a 7 dias.</li>
</ul>
<p>Uso adulto, exclusivamente por sonda, sob prescrição de nutricionista ou médico. Não utilizar por via parenteral.</p>',
    '<p>Conservar a bolsa fechada em temperatura ambiente (15 °C a 30 °C), ao abrigo da luz e da umidade. Não congelar.</p>
<p>Depois de conectada ao equipo, a bolsa pode permanecer em infusão por até 24 horas em temperatura ambiente. Descartar o conteúdo restante após esse prazo; não reconectar uma bolsa desconectada.</p>',
    '<table border="1" cellpadding="4" cellspacing="0">
<tr><th>Nutriente</th><th>100 mL</th></tr>
<tr><td>Valor energético (kcal)</td><td align="right">100</td></tr>
<tr><td>Carboidratos (g)</td><td align="right">13,1</td></tr>
<tr><td>Proteínas (g)</td><td align="right">5,6</td></tr>
<tr><td>Gorduras totais (g)</td><td align="right">2,8</td></tr>
<tr><td>Gorduras saturadas (g)</td><td align="right">0,7</td></tr>
<tr><td>Fibras alimentares (g)</td><td align="right">0,0</td></tr>
<tr><td>Sódio (mg)</td><td align="right">90</td></tr>
<tr><td>Potássio (mg)</td><td align="right">140</td></tr>
<tr><td>Cálcio (mg)</td><td align="right">80</td></tr>
<tr><td>Fósforo (mg)</td><td align="right">70</td></tr>
<tr><td>Água livre (mL)</td><td align="right">83</td></tr>
</table>
<p>Distribuição calórica: proteínas 22%, carboidratos 52%, lipídios 25%. Densidade energética: 1,0 kcal/mL. Osmolalidade: 320 mOsm/kg de água.</p>',
    '<ol>
<li>Higienize as mãos e a bancada. Agite bem a bolsa antes de usar.</li>
<li>Retire o lacre do conector e encaixe o equipo de nutrição enteral, sem tocar nas partes estéreis.</li>
<li>Preencha o equipo, conecte-o à sonda e programe a bomba de infusão na velocidade prescrita (mL/h).</li>
<li>Lave a sonda com 20 mL a 30 mL de água filtrada a cada 4 horas e antes e depois de cada medicamento.</li>
</ol>
<p>Volume diário e velocidade de infusão conforme a prescrição do nutricionista ou médico.</p>');

-- Imunovez Trauma 1.5
INSERT INTO tbProduto (cd_produto, nm_produto, qt_kcal_ml, qt_prot_ml, qt_ml_total, nm_imagem, cd_categoria, fg_ativo,
                       dc_produto, dc_indicacao, dc_conservacao, dc_info_nutri, dc_modo_uso) VALUES (
    123, 'Imunovez Trauma 1.5', 1.5, 9.4, 500, 'imunovez_trauma_15.jpg', 1746, 'S',
    '<p><img src="imunovez_trauma_15.jpg" align="right" hspace="10" vspace="10" width="150" alt="Imunovez Trauma 1.5" /><b>Imunovez Trauma 1.5</b></p>
<p>Fórmula hipercalórica e hiperproteica com glutamina, arginina e antioxidantes, para estados de hipercatabolismo.</p>
<ul>
<li>9,4 g de proteína por 100 mL.</li>
<li>Glutamina e arginina.</li>
<li>Zinco, selênio e vitaminas antioxidantes.</li>
</ul>
<p>Apresentação: bolsa de 500 mL em sistema fechado, com conector para equipo de nutrição enteral.</p>
<p>Fabricado por Vezozi Nutrição.</p>',
    '<p>Indicado para:</p>
<ul>
<li>Politrauma.</li>
<li>Grande queimado.</li>
<li>Traumatismo cranioencefálico em terapia enteral.</li>
</ul>
<p>Uso adulto, exclusivamente por sonda, sob prescrição de nutricionista ou médico. Não utilizar por via parenteral.</p>',
    '<p>Conservar a bolsa fechada em temperatura ambiente (15 °C a 30 °C), ao abrigo da luz e da umidade. Não congelar.</p>
<p>Depois de conectada ao equipo, a bolsa pode permanecer em infusão por até 24 horas em temperatura ambiente. Descartar o conteúdo restante após esse prazo; não reconectar uma bolsa desconectada.</p>',
    '<table border="1" cellpadding="4" cellspacing="0">
<tr><th>Nutriente</th><th>100 mL</th></tr>
<tr><td>Valor energético (kcal)</td><td align="right">150</td></tr>
<tr><td>Carboidratos (g)</td><td align="right">16,9</td></tr>
<tr><td>Proteínas (g)</td><td align="right">9,4</td></tr>
<tr><td>Gorduras totais (g)</td><td align="right">5,0</td></tr>
<tr><td>Gorduras saturadas (g)</td><td align="right">1,2</td></tr>
<tr><td>Fibras alimentares (g)</td><td align="right">0,0</td></tr>
<tr><td>Sódio (mg)</td><td align="right">90</td></tr>
<tr><td>Potássio (mg)</td><td align="right">140</td></tr>
<tr><td>Cálcio (mg)</td><td align="right">80</td></tr>
<tr><td>Fósforo (mg)</td><td align="right">70</td></tr>
<tr><td>Água livre (mL)</td><td align="right">77</td></tr>
</table>
<p>Distribuição calórica: proteínas 25%, carboidratos 45%, lipídios 30%. Densidade energética: 1,5 kcal/mL. Osmolalidade: 480 mOsm/kg de água.</p>',
    '<ol>
<li>Higienize as mãos e a bancada. Agite bem a bolsa antes de usar.</li>
<li>Retire o lacre do conector e encaixe o equipo de nutrição enteral, sem tocar nas partes estéreis.</li>
<li>Preencha o equipo, conecte-o à sonda e programe a bomba de infusão na velocidade prescrita (mL/h).</li>
<li>Lave a sonda com 20 mL a 30 mL de água filtrada a cada 4 horas e antes e depois de cada medicamento.</li>
</ol>
<p>Volume diário e velocidade de infusão conforme a prescrição do nutricionista ou médico.</p>');

-- Imunovez Onco 1.5
INSERT INTO tbProduto (cd_produto, nm_produto, qt_kcal_ml, qt_prot_ml, qt_ml_total, nm_imagem, cd_categoria, fg_ativo,
                       dc_produto, dc_indicacao, dc_conservacao, dc_info_nutri, dc_modo_uso) VALUES (
    124, 'Imunovez Onco 1.5', 1.5, 8.0, 200, 'imunovez_onco_15.jpg', 1747, 'S',
    '<p><img src="imunovez_onco_15.jpg" align="right" hspace="10" vspace="10" width="150" alt="Imunovez Onco 1.5" /><b>Imunovez Onco 1.5</b></p>
<p>Suplemento oral hipercalórico e hiperproteico com 1,1 g de EPA por frasco, para pacientes oncológicos.</p>
<ul>
<li>EPA e DHA de óleo de peixe purificado.</li>
<li>16 g de proteína por frasco.</li>
<li>Sabores frutas vermelhas e baunilha.</li>
</ul>
<p>Apresentação: frasco plástico de 200 mL. Sabores: frutas vermelhas e baunilha.</p>
<p>Fabricado por Vezozi Nutrição.</p>',
    '<p>Indicado para:</p>
<ul>
<li>Caquexia e anorexia associadas ao câncer.</li>
<li>Pacientes em quimioterapia ou radioterapia com perda de peso.</li>
<li>Preparo para cirurgia oncológica.</li>
</ul>
<p>Uso adulto, por via oral ou por sonda, sob orientação de nutricionista ou médico.</p>',
    '<p>Antes de aberto, conservar em local seco e fresco (até 30 °C), ao abrigo da luz. Não congelar.</p>
<p>Depois de aberto, manter o frasco tampado sob refrigeração (2 °C a 8 °C) e consumir em até 24 horas.</p>',
    '<table border="1" cellpadding="4" cellspacing="0">
<tr><th>Nutriente</th><th>100 mL</th><th>Porção de 200 mL</th></tr>
<tr><td>Valor energético (kcal)</td><td align="right">150</td><td align="right">300</td></tr>
<tr><td>Carboidratos (g)</td><td align="right">16,5</td><td align="right">33,0</td></tr>
<tr><td>Proteínas (g)</td><td align="right">8,0</td><td align="right">16,0</td></tr>
<tr><td>Gorduras totais (g)</td><td align="right">5,6</td><td align="right">11,2</td></tr>
<tr><td>Gorduras saturadas (g)</td><td align="right">1,4</td><td align="right">2,8</td></tr>
<tr><td>Fibras alimentares (g)</td><td align="right">0,8</td><td align="right">1,6</td></tr>
<tr><td>Sódio (mg)</td><td align="right">90</td><td align="right">180</td></tr>
<tr><td>Potássio (mg)</td><td align="right">140</td><td align="right">280</td></tr>
<tr><td>Cálcio (mg)</td><td align="right">80</td><td align="right">160</td></tr>
<tr><td>Fósforo (mg)</td><td align="right">70</td><td align="right">140</td></tr>
<tr><td>Água livre (mL)</td><td align="right">77</td><td align="right">154</td></tr>
</table>
<p>Distribuição calórica: proteínas 21%, carboidratos 44%, lipídios 34%. Densidade energética: 1,5 kcal/mL. Osmolalidade: 600 mOsm/kg de água.</p>',
    '<ol>
<li>Agite bem o frasco antes de abrir.</li>
<li>Sirva de preferência gelado, puro ou em preparações frias (vitaminas, cremes, sobremesas).</li>
<li>Para uso por sonda, administre em bolus ou por gravidade e lave a sonda com água filtrada em seguida.</li>
</ol>
<p>Consumir de 1 a 3 frascos ao dia, entre as refeições, ou conforme a orientação do nutricionista ou médico.</p>');

-- Vitavez Mais 1.5
INSERT INTO tbProduto (cd_produto, nm_produto, qt_kcal_ml, qt_prot_ml, qt_ml_total, nm_imagem, cd_categoria, fg_ativo,
                       dc_produto, dc_indicacao, dc_conservacao, dc_info_nutri, dc_modo_uso) VALUES (
    125, 'Vitavez Mais 1.5', 1.5, 6.0, 200, 'vitavez_mais_15.jpg', 1737, 'S',
    '<p><img src="vitavez_mais_15.jpg" align="right" hspace="10" vspace="10" width="150" alt="Vitavez Mais 1.5" /><b>Vitavez Mais 1.5</b></p>
<p>Suplemento oral hipercalórico e nutricionalmente completo, pronto para beber.</p>
<ul>
<li>300 kcal por frasco.</li>
<li>Sabores baunilha, chocolate, morango e neutro.</li>
<li>Pode ser usado como refeição completa.</li>
</ul>
<p>Apresentação: frasco plástico de 200 mL. Sabores: baunilha, chocolate, morango e neutro.</p>
<p>Fabricado por Vezozi Nutrição.</p>',
    '<p>Indicado para:</p>
<ul>
<li>Perda de peso involuntária.</li>
<li>Baixa ingestão alimentar.</li>
<li>Recuperação após doenças ou cirurgias.</li>
</ul>
<p>Uso adulto, por via oral ou por sonda, sob orientação de nutricionista ou médico.</p>',
    '<p>Antes de aberto, conservar em local seco e fresco (até 30 °C), ao abrigo da luz. Não congelar.</p>
<p>Depois de aberto, manter o frasco tampado sob refrigeração (2 °C a 8 °C) e consumir em até 24 horas.</p>',
    '<table border="1" cellpadding="4" cellspacing="0">
<tr><th>Nutriente</th><th>100 mL</th><th>Porção de 200 mL</th></tr>
<tr><td>Valor energético (kcal)</td><td align="right">150</td><td align="right">300</td></tr>
<tr><td>Carboidratos (g)</td><td align="right">18,5</td><td align="right">36,9</td></tr>
<tr><td>Proteínas (g)</td><td align="right">6,0</td><td align="right">12,0</td></tr>
<tr><td>Gorduras totais (g)</td><td align="right">5,8</td><td align="right">11,6</td></tr>
<tr><td>Gorduras saturadas (g)</td><td align="right">1,4</td><td align="right">2,9</td></tr>
<tr><td>Fibras alimentares (g)</td><td align="right">0,0</td><td align="right">0,0</td></tr>
<tr><td>Sódio (mg)</td><td align="right">90</td><td align="right">180</td></tr>
<tr><td>Potássio (mg)</td><td align="right">140</td><td align="right">280</td></tr>
<tr><td>Cálcio (mg)</td><td align="right">80</td><td align="right">160</td></tr>
<tr><td>Fósforo (mg)</td><td align="right">70</td><td align="right">140</td></tr>
<tr><td>Água livre (mL)</td><td align="right">77</td><td align="right">154</td></tr>
</table>
<p>Distribuição calórica: proteínas 16%, carboidratos 49%, lipídios 35%. Densidade energética: 1,5 kcal/mL. Osmolalidade: 550 mOsm/kg de água.</p>',
    '<ol>
<li>Agite bem o frasco antes de abrir.</li>
<li>Sirva de preferência gelado, puro ou em preparações frias (vitaminas, cremes, sobremesas).</li>
<li>Para uso por sonda, administre em bolus ou por gravidade e lave a sonda com água filtrada em seguida.</li>
</ol>
<p>Consumir de 1 a 3 frascos ao dia, entre as refeições, ou conforme a orientação do nutricionista ou médico.</p>');

-- Vitavez Compacto 2.0
INSERT INTO tbProduto (cd_produto, nm_produto, qt_kcal_ml, qt_prot_ml, qt_ml_total, nm_imagem, cd_categoria, fg_ativo,
                       dc_produto, dc_indicacao, dc_conservacao, dc_info_nutri, dc_modo_uso) VALUES (
    126, 'Vitavez Compacto 2.0', 2.0, 9.6, 125, 'vitavez_compacto_20.jpg', 1737, 'S',
    '<p><img src="vitavez_compacto_20.jpg" align="right" hspace="10" vspace="10" width="150" alt="Vitavez Compacto 2.0" /><b>Vitavez Compacto 2.0</b></p>
<p>Suplemento oral compacto, hipercalórico e hiperproteico: 250 kcal e 12 g de proteína em apenas 125 mL.</p>
<ul>
<li>Volume reduzido, para quem come pouco.</li>
<li>2,0 kcal/mL.</li>
<li>Sabores baunilha, chocolate e morango.</li>
</ul>
<p>Apresentação: frasco plástico de 125 mL. Sabores: baunilha, chocolate e morango.</p>
<p>Fabricado por Vezozi Nutrição.</p>',
    '<p>Indicado para:</p>
<ul>
<li>Saciedade precoce e inapetência.</li>
<li>Idosos com baixa aceitação de volume.</li>
<li>Pacientes oncológicos.</li>
</ul>
<p>Uso adulto, por via oral ou por sonda, sob orientação de nutricionista ou médico.</p>',
    '<p>Antes de aberto, conservar em local seco e fresco (até 30 °C), ao abrigo da luz. Não congelar.</p>
<p>Depois de aberto, manter o frasco tampado sob refrigeração (2 °C a 8 °C) e consumir em até 24 horas.</p>',
    '<table border="1" cellpadding="4" cellspacing="0">
<tr><th>Nutriente</th><th>100 mL</th><th>Porção de 125 mL</th></tr>
<tr><td>Valor energético (kcal)</td><td align="right">200</td><td align="right">250</td></tr>
<tr><td>Carboidratos (g)</td><td align="right">22,4</td><td align="right">28,0</td></tr>
<tr><td>Proteínas (g)</td><td align="right">9,6</td><td align="right">12,0</td></tr>
<tr><td>Gorduras totais (g)</td><td align="right">8,0</td><td align="right">10,0</td></tr>
<tr><td>Gorduras saturadas (g)</td><td align="right">2,0</td><td align="right">2,5</td></tr>
<tr><td>Fibras alimentares (g)</td><td align="right">0,0</td><td align="right">0,0</td></tr>
<tr><td>Sódio (mg)</td><td align="right">100</td><td align="right">125</td></tr>
<tr><td>Potássio (mg)</td><td align="right">190</td><td align="right">238</td></tr>
<tr><td>Cálcio (mg)</td><td align="right">120</td><td align="right">150</td></tr>
<tr><td>Fósforo (mg)</td><td align="right">110</td><td align="right">138</td></tr>
<tr><td>Água livre (mL)</td><td align="right">70</td><td align="right">88</td></tr>
</table>
<p>Distribuição calórica: proteínas 19%, carboidratos 45%, lipídios 36%. Densidade energética: 2,0 kcal/mL. Osmolalidade: 720 mOsm/kg de água.</p>',
    '<ol>
<li>Agite bem o frasco antes de abrir.</li>
<li>Sirva de preferência gelado, puro ou em preparações frias (vitaminas, cremes, sobremesas).</li>
<li>Para uso por sonda, administre em bolus ou por gravidade e lave a sonda com água filtrada em seguida.</li>
</ol>
<p>Consumir de 1 a 3 frascos ao dia, entre as refeições, ou conforme a orientação do nutricionista ou médico.</p>');

-- Vitavez Sênior 1.2
INSERT INTO tbProduto (cd_produto, nm_produto, qt_kcal_ml, qt_prot_ml, qt_ml_total, nm_imagem, cd_categoria, fg_ativo,
                       dc_produto, dc_indicacao, dc_conservacao, dc_info_nutri, dc_modo_uso) VALUES (
    127, 'Vitavez Sênior 1.2', 1.2, 7.0, 200, 'vitavez_senior_12.jpg', 1738, 'S',
    '<p><img src="vitavez_senior_12.jpg" align="right" hspace="10" vspace="10" width="150" alt="Vitavez Sênior 1.2" /><b>Vitavez Sênior 1.2</b></p>
<p>Suplemento oral hiperproteico com cálcio e vitamina D, para a manutenção da massa muscular e óssea de idosos.</p>
<ul>
<li>14 g de proteína por frasco.</li>
<li>400 mg de cálcio e 10 µg de vitamina D por frasco.</li>
<li>Com fibras.</li>
</ul>
<p>Apresentação: frasco plástico de 200 mL. Sabores: baunilha e chocolate.</p>
<p>Fabricado por Vezozi Nutrição.</p>',
    '<p>Indicado para:</p>
<ul>
<li>Sarcopenia e fragilidade no idoso.</li>
<li>Prevenção de quedas com programa de exercícios.</li>
<li>Recuperação após fratura.</li>
</ul>
<p>Uso adulto, por via oral ou por sonda, sob orientação de nutricionista ou médico.</p>',
    '<p>Antes de aberto, conservar em local seco e fresco (até 30 °C), ao abrigo da luz. Não congelar.</p>
<p>Depois de aberto, manter o frasco tampado sob refrigeração (2 °C a 8 °C) e consumir em até 24 horas.</p>',
    '<table border="1" cellpadding="4" cellspacing="0">
<tr><th>Nutriente</th><th>100 mL</th><th>Porção de 200 mL</th></tr>
<tr><td>Valor energético (kcal)</td><td align="right">120</td><td align="right">240</td></tr>
<tr><td>Carboidratos (g)</td><td align="right">13,5</td><td align="right">26,9</td></tr>
<tr><td>Proteínas (g)</td><td align="right">7,0</td><td align="right">14,0</td></tr>
<tr><td>Gorduras totais (g)</td><td align="right">3,9</td><td align="right">7,8</td></tr>
<tr><td>Gorduras saturadas (g)</td><td align="right">1,0</td><td align="right">1,9</td></tr>
<tr><td>Fibras alimentares (g)</td><td align="right">1,5</td><td align="right">3,0</td></tr>
<tr><td>Sódio (mg)</td><td align="right">90</td><td align="right">180</td></tr>
<tr><td>Potássio (mg)</td><td align="right">140</td><td align="right">280</td></tr>
<tr><td>Cálcio (mg)</td><td align="right">200</td><td align="right">400</td></tr>
<tr><td>Fósforo (mg)</td><td align="right">70</td><td align="right">140</td></tr>
<tr><td>Água livre (mL)</td><td align="right">83</td><td align="right">166</td></tr>
</table>
<p>Distribuição calórica: proteínas 23%, carboidratos 45%, lipídios 29%. Densidade energética: 1,2 kcal/mL. Osmolalidade: 500 mOsm/kg de água.</p>',
    '<ol>
<li>Agite bem o frasco antes de abrir.</li>
<li>Sirva de preferência gelado, puro ou em preparações frias (vitaminas, cremes, sobremesas).</li>
<li>Para uso por sonda, administre em bolus ou por gravidade e lave a sonda com água filtrada em seguida.</li>
</ol>
<p>Consumir de 1 a 3 frascos ao dia, entre as refeições, ou conforme a orientação do nutricionista ou médico.</p>');

-- Vitavez Néctar 1.5
INSERT INTO tbProduto (cd_produto, nm_produto, qt_kcal_ml, qt_prot_ml, qt_ml_total, nm_imagem, cd_categoria, fg_ativo,
                       dc_produto, dc_indicacao, dc_conservacao, dc_info_nutri, dc_modo_uso) VALUES (
    128, 'Vitavez Néctar 1.5', 1.5, 6.0, 200, 'vitavez_nectar_15.jpg', 1739, 'S',
    '<p><img src="vitavez_nectar_15.jpg" align="right" hspace="10" vspace="10" width="150" alt="Vitavez Néctar 1.5" /><b>Vitavez Néctar 1.5</b></p>
<p>Suplemento oral hipercalórico pronto para beber, já espessado na consistência néctar, para pessoas com disfagia.</p>
<ul>
<li>Consistência néctar estável, sem necessidade de espessante.</li>
<li>Sabores pêssego e manga.</li>
<li>Nutricionalmente completo.</li>
</ul>
<p>Apresentação: frasco plástico de 200 mL. Sabores: pêssego e manga.</p>
<p>Fabricado por Vezozi Nutrição.</p>',
    '<p>Indicado para:</p>
<ul>
<li>Disfagia orofaríngea leve a moderada.</li>
<li>Pacientes após acidente vascular cerebral.</li>
<li>Doenças neurodegenerativas com dificuldade de deglutição.</li>
</ul>
<p>Uso adulto, por via oral ou por sonda, sob orientação de nutricionista ou médico.</p>',
    '<p>Antes de aberto, conservar em local seco e fresco (até 30 °C), ao abrigo da luz. Não congelar.</p>
<p>Depois de aberto, manter o frasco tampado sob refrigeração (2 °C a 8 °C) e consumir em até 24 horas.</p>',
    '<table border="1" cellpadding="4" cellspacing="0">
<tr><th>Nutriente</th><th>100 mL</th><th>Porção de 200 mL</th></tr>
<tr><td>Valor energético (kcal)</td><td align="right">150</td><td align="right">300</td></tr>
<tr><td>Carboidratos (g)</td><td align="right">20,2</td><td align="right">40,5</td></tr>
<tr><td>Proteínas (g)</td><td align="right">6,0</td><td align="right">12,0</td></tr>
<tr><td>Gorduras totais (g)</td><td align="right">5,0</td><td align="right">10,0</td></tr>
<tr><td>Gorduras saturadas (g)</td><td align="right">1,2</td><td align="right">2,5</td></tr>
<tr><td>Fibras alimentares (g)</td><td align="right">0,0</td><td align="right">0,0</td></tr>
<tr><td>Sódio (mg)</td><td align="right">90</td><td align="right">180</td></tr>
<tr><td>Potássio (mg)</td><td align="right">140</td><td align="right">280</td></tr>
<tr><td>Cálcio (mg)</td><td align="right">80</td><td align="right">160</td></tr>
<tr><td>Fósforo (mg)</td><td align="right">70</td><td align="right">140</td></tr>
<tr><td>Água livre (mL)</td><td align="right">77</td><td align="right">154</td></tr>
</table>
<p>Distribuição calórica: proteínas 16%, carboidratos 54%, lipídios 30%. Densidade energética: 1,5 kcal/mL. Osmolalidade: 560 mOsm/kg de água.</p>',
    '<ol>
<li>Agite o frasco antes de abrir.</li>
<li>Sirva em copo ou com colher, na consistência em que se apresenta. Não adicione água nem espessante.</li>
<li>Ofereça com o paciente sentado, em pequenas porções, conforme a orientação fonoaudiológica.</li>
</ol>
<p>Consumir de 1 a 2 frascos ao dia, ou conforme a orientação do nutricionista ou médico.</p>');

-- Nutrivez Clássico 1.0 (descontinuado)
INSERT INTO tbProduto (cd_produto, nm_produto, qt_kcal_ml, qt_prot_ml, qt_ml_total, nm_imagem, cd_categoria, fg_ativo,
                       dc_produto, dc_indicacao, dc_conservacao, dc_info_nutri, dc_modo_uso) VALUES (
    150, 'Nutrivez Clássico 1.0', 1.0, 3.5, 1000, 'nutrivez_classico_10.jpg', 1730, 'N',
    '<p><img src="nutrivez_classico_10.jpg" align="right" hspace="10" vspace="10" width="150" alt="Nutrivez Clássico 1.0" /><b>Nutrivez Clássico 1.0</b></p>
<p>Fórmula polimérica normocalórica em embalagem cartonada de 1 litro, para sistema aberto. Produto descontinuado.</p>
<p>Apresentação: embalagem cartonada de 1000 mL para sistema aberto.</p>
<p>Fabricado por Vezozi Nutrição.</p>',
    NULL,
    NULL,
    '<table border="1" cellpadding="4" cellspacing="0">
<tr><th>Nutriente</th><th>100 mL</th></tr>
<tr><td>Valor energético (kcal)</td><td align="right">100</td></tr>
<tr><td>Carboidratos (g)</td><td align="right">13,6</td></tr>
<tr><td>Proteínas (g)</td><td align="right">3,5</td></tr>
<tr><td>Gorduras totais (g)</td><td align="right">3,5</td></tr>
<tr><td>Gorduras saturadas (g)</td><td align="right">0,9</td></tr>
<tr><td>Fibras alimentares (g)</td><td align="right">0,0</td></tr>
<tr><td>Sódio (mg)</td><td align="right">90</td></tr>
<tr><td>Potássio (mg)</td><td align="right">140</td></tr>
<tr><td>Cálcio (mg)</td><td align="right">80</td></tr>
<tr><td>Fósforo (mg)</td><td align="right">70</td></tr>
<tr><td>Água livre (mL)</td><td align="right">83</td></tr>
</table>
<p>Distribuição calórica: proteínas 14%, carboidratos 55%, lipídios 32%. Densidade energética: 1,0 kcal/mL. Osmolalidade: 310 mOsm/kg de água.</p>',
    NULL);

-- Nutrivez Clássico Fibra 1.0 (descontinuado)
INSERT INTO tbProduto (cd_produto, nm_produto, qt_kcal_ml, qt_prot_ml, qt_ml_total, nm_imagem, cd_categoria, fg_ativo,
                       dc_produto, dc_indicacao, dc_conservacao, dc_info_nutri, dc_modo_uso) VALUES (
    151, 'Nutrivez Clássico Fibra 1.0', 1.0, 3.6, 1000, 'nutrivez_classico_fibra_10.jpg', 1732, 'N',
    '<p><img src="nutrivez_classico_fibra_10.jpg" align="right" hspace="10" vspace="10" width="150" alt="Nutrivez Clássico Fibra 1.0" /><b>Nutrivez Clássico Fibra 1.0</b></p>
<p>Fórmula polimérica normocalórica com fibras em embalagem cartonada de 1 litro. Produto descontinuado.</p>
<p>Apresentação: embalagem cartonada de 1000 mL para sistema aberto.</p>
<p>Fabricado por Vezozi Nutrição.</p>',
    NULL,
    NULL,
    '<table border="1" cellpadding="4" cellspacing="0">
<tr><th>Nutriente</th><th>100 mL</th></tr>
<tr><td>Valor energético (kcal)</td><td align="right">100</td></tr>
<tr><td>Carboidratos (g)</td><td align="right">12,9</td></tr>
<tr><td>Proteínas (g)</td><td align="right">3,6</td></tr>
<tr><td>Gorduras totais (g)</td><td align="right">3,5</td></tr>
<tr><td>Gorduras saturadas (g)</td><td align="right">0,9</td></tr>
<tr><td>Fibras alimentares (g)</td><td align="right">1,2</td></tr>
<tr><td>Sódio (mg)</td><td align="right">90</td></tr>
<tr><td>Potássio (mg)</td><td align="right">140</td></tr>
<tr><td>Cálcio (mg)</td><td align="right">80</td></tr>
<tr><td>Fósforo (mg)</td><td align="right">70</td></tr>
<tr><td>Água livre (mL)</td><td align="right">83</td></tr>
</table>
<p>Distribuição calórica: proteínas 14%, carboidratos 52%, lipídios 32%. Densidade energética: 1,0 kcal/mL. Osmolalidade: 320 mOsm/kg de água.</p>',
    NULL);

-- Vitavez Mais 1.5 Coco (descontinuado)
INSERT INTO tbProduto (cd_produto, nm_produto, qt_kcal_ml, qt_prot_ml, qt_ml_total, nm_imagem, cd_categoria, fg_ativo,
                       dc_produto, dc_indicacao, dc_conservacao, dc_info_nutri, dc_modo_uso) VALUES (
    152, 'Vitavez Mais 1.5 Coco', 1.5, 6.0, 200, 'vitavez_mais_15_coco.jpg', 1737, 'N',
    '<p><img src="vitavez_mais_15_coco.jpg" align="right" hspace="10" vspace="10" width="150" alt="Vitavez Mais 1.5 Coco" /><b>Vitavez Mais 1.5 Coco</b></p>
<p>Sabor coco do suplemento oral hipercalórico. Sabor descontinuado.</p>
<p>Apresentação: frasco plástico de 200 mL. Sabor: coco.</p>
<p>Fabricado por Vezozi Nutrição.</p>',
    NULL,
    NULL,
    '<table border="1" cellpadding="4" cellspacing="0">
<tr><th>Nutriente</th><th>100 mL</th><th>Porção de 200 mL</th></tr>
<tr><td>Valor energético (kcal)</td><td align="right">150</td><td align="right">300</td></tr>
<tr><td>Carboidratos (g)</td><td align="right">18,5</td><td align="right">36,9</td></tr>
<tr><td>Proteínas (g)</td><td align="right">6,0</td><td align="right">12,0</td></tr>
<tr><td>Gorduras totais (g)</td><td align="right">5,8</td><td align="right">11,6</td></tr>
<tr><td>Gorduras saturadas (g)</td><td align="right">1,4</td><td align="right">2,9</td></tr>
<tr><td>Fibras alimentares (g)</td><td align="right">0,0</td><td align="right">0,0</td></tr>
<tr><td>Sódio (mg)</td><td align="right">90</td><td align="right">180</td></tr>
<tr><td>Potássio (mg)</td><td align="right">140</td><td align="right">280</td></tr>
<tr><td>Cálcio (mg)</td><td align="right">80</td><td align="right">160</td></tr>
<tr><td>Fósforo (mg)</td><td align="right">70</td><td align="right">140</td></tr>
<tr><td>Água livre (mL)</td><td align="right">77</td><td align="right">154</td></tr>
</table>
<p>Distribuição calórica: proteínas 16%, carboidratos 49%, lipídios 35%. Densidade energética: 1,5 kcal/mL. Osmolalidade: 560 mOsm/kg de água.</p>',
    NULL);
